#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "data/InitialTrainTemplate.h"
#include "data/Team.h"
#include "game/PlayerData.h"

namespace railguard {

class TrainConstructor;
class TrainData;

// The player's train as the hangar last left it, kept in the preference store in the shape of
// an authored train (locomotive, carriages, items by slot index), so the next run and the
// next battle start from the edited train rather than the initial one.
class PlayerTrainSave final : public PlayerData {
public:
    static constexpr const char* kPreferenceKey = "PlayerTrain";

    explicit PlayerTrainSave(platform::PreferenceStore& store) : PlayerData(store) {}

    std::string PreferenceKey() const override { return kPreferenceKey; }

    // Takes the train's locomotive, carriages and installed items; Save() stores them.
    void SetTrain(const TrainData& train);
    // The kept train, or none before SetTrain or a Load of a usable entry.
    const std::optional<InitialTrainTemplate>& Train() const { return train_; }

    nlohmann::ordered_json ToJson() const override;
    void FromJson(const nlohmann::ordered_json& json) override;

    // The stored train built for `team`, or `fallback`'s when nothing usable is stored: an
    // entry that is no train, or one naming a locomotive, carriage or item the content lacks,
    // is logged and passed over.
    static std::shared_ptr<TrainData> LoadTrainData(platform::PreferenceStore& store,
                                                    const TrainConstructor& constructor, Team team,
                                                    const InitialTrainTemplate& fallback);

protected:
    std::string ProblemOf(const nlohmann::ordered_json& json) const override;

private:
    nlohmann::ordered_json json_;
    std::optional<InitialTrainTemplate> train_;
};

}  // namespace railguard
