#pragma once

#include <vector>

#include "data/InitialTrainTemplate.h"
#include "platform/content/Asset.h"

namespace railguard {

// The authored trains the free mode draws its enemies from (asset type "TrainPresets").
class TrainPresets final : public platform::Asset {
public:
    // A new list of the active trains, in authored order.
    std::vector<const InitialTrainTemplate*> Trains() const;

    void Validate(const platform::AssetDatabase& assets, platform::ContentErrors& errors) const override;

    template <class V>
    void VisitFields(V& v) {
        v("trains", trains_);
    }

private:
    std::vector<InitialTrainTemplate> trains_;
};

}  // namespace railguard
