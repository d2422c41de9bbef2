#pragma once

#include <map>
#include <string>

#include "platform/content/Asset.h"

namespace platform {

// The authored font table ({"type": "FontTable", "fonts": {"default": "/path.ttf", ...}}):
// which file each font name the interface uses comes from.
class FontTable final : public Asset {
public:
    template <class V>
    void VisitFields(V& v) {
        v("fonts", fonts_);
    }

    const std::map<std::string, std::string>& Fonts() const { return fonts_; }
    // Opens every font the table names, so a font the window run could not draw with is
    // found without opening a window.
    void CheckThoroughly(ContentErrors& errors) const override;

private:
    std::map<std::string, std::string> fonts_;
};

}  // namespace platform
