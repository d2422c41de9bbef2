#pragma once

#include <vector>

#include "data/ScenarioTemplate.h"
#include "platform/content/Asset.h"

namespace railguard {

// The fixed series of scenarios (asset type "ScenarioPresets").
class ScenarioPresets final : public platform::Asset {
public:
    // A new list of the active scenarios, in authored order: the series the player plays.
    std::vector<const ScenarioTemplate*> Scenarios() const;

    void Validate(const platform::AssetDatabase& assets, platform::ContentErrors& errors) const override;

    template <class V>
    void VisitFields(V& v) {
        v("scenarios", scenarios_);
    }

private:
    std::vector<ScenarioTemplate> scenarios_;
};

}  // namespace railguard
