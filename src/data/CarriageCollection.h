#pragma once

#include <cstdint>
#include <vector>

#include "data/CarriageTemplateData.h"
#include "platform/content/Asset.h"

namespace railguard {

// Every carriage of the game (asset type "CarriageCollection").
class CarriageCollection final : public platform::Asset {
public:
    // A new list of the active carriages, in authored order.
    std::vector<const CarriageTemplateData*> Carriages() const;
    // Active or not; throws platform::ContentException unless exactly one has `id`.
    const CarriageTemplateData& GetCarriage(std::int32_t id) const;
    const std::vector<CarriageTemplateData>& All() const { return carriages_; }

    void Validate(const platform::AssetDatabase& assets, platform::ContentErrors& errors) const override;

    template <class V>
    void VisitFields(V& v) {
        v("carriages", carriages_);
    }

private:
    std::vector<CarriageTemplateData> carriages_;
};

}  // namespace railguard
