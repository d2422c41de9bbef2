#pragma once

#include <cstdint>
#include <vector>

#include "data/LocomotiveTemplate.h"
#include "platform/content/Asset.h"

namespace railguard {

// Every locomotive of the game (asset type "LocomotiveCollection").
class LocomotiveCollection final : public platform::Asset {
public:
    // The authored list itself, unfiltered.
    const std::vector<LocomotiveTemplate>& Locomotives() const { return locomotives_; }
    // Throws platform::ContentException unless exactly one locomotive has `id`.
    const LocomotiveTemplate& GetLocomotive(std::int32_t id) const;

    void Validate(const platform::AssetDatabase& assets, platform::ContentErrors& errors) const override;

    template <class V>
    void VisitFields(V& v) {
        v("locomotives", locomotives_);
    }

private:
    std::vector<LocomotiveTemplate> locomotives_;
};

}  // namespace railguard
