/*
 * Lists the playable scenarios and checks the authored ones, collecting problems instead of
 * stopping at the first.
 */
#include "data/ScenarioPresets.h"

#include "data/TrainTemplateCheck.h"
#include "platform/content/AssetRegistration.h"

namespace railguard {

namespace {
const platform::AssetRegistration<ScenarioPresets> kRegistration("ScenarioPresets");
}  // namespace

std::vector<const ScenarioTemplate*> ScenarioPresets::Scenarios() const {
    std::vector<const ScenarioTemplate*> active;
    for (const ScenarioTemplate& s : scenarios_) {
        if (s.IsActive()) {
            // Points into scenarios_, so the result is valid only while that vector is unchanged.
            active.push_back(&s);
        }
    }
    return active;
}

void ScenarioPresets::Validate(const platform::AssetDatabase& assets, platform::ContentErrors& errors) const {
    // An empty list and a list of only inactive scenarios both fail here.
    if (Scenarios().empty()) {
        errors.push_back({File(), "/scenarios", "the game needs at least one active scenario"});
    }
    // Inactive scenarios are checked too, and the index counts them, so the reported path matches
    // the authored position.
    for (std::size_t i = 0; i < scenarios_.size(); ++i) {
        const std::string pointer = platform::JsonPointerAppend("/scenarios", i);
        CheckTrainTemplate(scenarios_[i].PlayerTrain(), assets, File(), pointer + "/playerTrain", errors);
        if (scenarios_[i].EnemyTrains().empty()) {
            errors.push_back({File(), pointer + "/enemyTrains", "a scenario needs at least one enemy train"});
        }
        // Runs zero times when the list is empty, leaving just the error above.
        for (std::size_t e = 0; e < scenarios_[i].EnemyTrains().size(); ++e) {
            CheckTrainTemplate(scenarios_[i].EnemyTrains()[e], assets, File(),
                               platform::JsonPointerAppend(pointer + "/enemyTrains", e), errors);
        }
    }
}

}  // namespace railguard
