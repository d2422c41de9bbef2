#pragma once

#include <string>

#include "game/PlayerData.h"

namespace railguard {

// How far the player has come through the fixed series of scenarios, and whether the free
// mode's hangar has been opened. Setting a property does not save; callers Save() after.
class ScenarioProgress final : public PlayerData {
public:
    static constexpr const char* kPreferenceKey = "ScenarioProgress";

    explicit ScenarioProgress(platform::PreferenceStore& store) : PlayerData(store) {}

    std::string PreferenceKey() const override { return kPreferenceKey; }

    // The scenario to play next, counted from 0.
    int ScenarioIndex() const { return scenarioIndex_; }
    void SetScenarioIndex(int index) { scenarioIndex_ = index; }
    // Every scenario is done; the game goes to the hangar.
    bool IsComplete() const { return isComplete_; }
    void SetIsComplete(bool complete) { isComplete_ = complete; }
    // The hangar has been opened once; until then level analytics are sent.
    bool IsHangarUnlocked() const { return isHangarUnlocked_; }
    void SetIsHangarUnlocked(bool unlocked) { isHangarUnlocked_ = unlocked; }

    nlohmann::ordered_json ToJson() const override;
    void FromJson(const nlohmann::ordered_json& json) override;

    // A stored index past the authored scenarios (the list shrank) while they are not all
    // done is logged and rewound to the first scenario. True when it was.
    bool FitScenarioCount(int scenarioCount);

protected:
    std::string ProblemOf(const nlohmann::ordered_json& json) const override;

private:
    int scenarioIndex_ = 0;
    bool isComplete_ = false;
    bool isHangarUnlocked_ = false;
};

}  // namespace railguard
