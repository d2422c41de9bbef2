#pragma once

#include <memory>
#include <vector>

#include "data/PlugableKey.h"
#include "data/PlugableTemplateData.h"
#include "platform/content/Asset.h"

namespace railguard {

// Every module and cargo item of the game, mixed (asset type "PlugableCollection"); each
// entry names its template type.
class PlugableCollection final : public platform::Asset {
public:
    // A new list of the active items, in authored order.
    std::vector<const PlugableTemplateData*> Items() const;
    // Active or not; throws platform::ContentException unless exactly one has `key`.
    const PlugableTemplateData& GetItem(PlugableKey key) const;
    const std::vector<std::unique_ptr<PlugableTemplateData>>& All() const { return items_; }

    void Validate(const platform::AssetDatabase& assets, platform::ContentErrors& errors) const override;

    template <class V>
    void VisitFields(V& v) {
        v("items", items_);
    }

private:
    std::vector<std::unique_ptr<PlugableTemplateData>> items_;
};

}  // namespace railguard
