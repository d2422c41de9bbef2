#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/content/Asset.h"
#include "platform/ui/IconPart.h"

namespace platform {

// The authored icons ({"type": "IconTable", "icons": {"name": [part, ...]}}) that the icon
// library draws.
class IconTable final : public Asset {
public:
    template <class V>
    void VisitFields(V& v) {
        v("icons", icons_);
    }
    void AfterRead(FieldReader& reader) override;

    const std::map<std::string, std::vector<IconPart>>& Icons() const { return icons_; }

private:
    std::map<std::string, std::vector<IconPart>> icons_;
};

}  // namespace platform
