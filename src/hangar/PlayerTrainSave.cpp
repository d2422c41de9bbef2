/*
 * Turns the player's train into JSON and back into an authored train that TrainConstructor can
 * build. SetTrain writes the live train out and feeds the result to FromJson, the same path a JSON
 * entry takes. ReadTrain does the checking for both FromJson and ProblemOf. LoadTrainData ties it
 * together: load, build the kept train, or build the fallback.
 */
#include "hangar/PlayerTrainSave.h"

#include <cstddef>
#include <string_view>

#include "assembly/TrainConstructor.h"
#include "data/CarriageData.h"
#include "data/LocomotiveData.h"
#include "data/TrainData.h"
#include "platform/content/ContentError.h"
#include "platform/content/EnumNames.h"
#include "platform/content/FieldReader.h"
#include "platform/core/Log.h"

namespace railguard {

namespace {

// The stored object read as an authored train; the first problem, or none.
std::optional<InitialTrainTemplate> ReadTrain(const nlohmann::ordered_json& json, std::string& problem) {
    InitialTrainTemplate train;
    platform::ContentErrors errors;
    platform::FieldReader reader(PlayerTrainSave::kPreferenceKey, errors);
    // The round trip through text turns the ordered JSON into the plain nlohmann::json handed to
    // the reader.
    reader.ReadObject(nlohmann::json::parse(json.dump()), std::string("/") + PlayerTrainSave::kPreferenceKey,
                      train);
    if (!errors.empty()) {
        problem = errors.front().ToString();
        return std::nullopt;
    }
    return train;
}

}  // namespace

void PlayerTrainSave::SetTrain(const TrainData& train) {
    nlohmann::ordered_json carriages = nlohmann::ordered_json::array();
    for (const auto& carriage : train.Carriages()) {
        nlohmann::ordered_json modules = nlohmann::ordered_json::array();
        const auto& slots = carriage->Slots();
        for (std::size_t i = 0; i < slots.size(); ++i) {
            // Empty slots are skipped but the slot index is written, so items in slots 0 and 2
            // keep those numbers and the gap at 1 survives.
            if (const auto item = slots[i]->Item()) {
                const PlugableKey key = item->Key();
                modules.push_back(
                    {{"index", static_cast<int>(i)},
                     {"key",
                      {{"slotType", std::string(platform::EnumName(key.SlotType()))}, {"id", key.ID()}}}});
            }
        }
        carriages.push_back({{"carriageID", carriage->ID()}, {"modules", std::move(modules)}});
    }
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["locomotiveID"] = train.Locomotive()->ID();
    json["carriages"] = std::move(carriages);
    // Reading the object back keeps json_ and train_ describing the same train.
    FromJson(json);
}

nlohmann::ordered_json PlayerTrainSave::ToJson() const {
    return json_;
}

void PlayerTrainSave::FromJson(const nlohmann::ordered_json& json) {
    std::string problem;
    // Both members are replaced together, and only after a full read; an unusable entry leaves the
    // earlier pair as it was.
    if (auto train = ReadTrain(json, problem)) {
        json_ = json;
        train_ = std::move(train);
    }
}

std::string PlayerTrainSave::ProblemOf(const nlohmann::ordered_json& json) const {
    std::string problem;
    // Only the message matters here; it stays empty when the object reads as a train.
    ReadTrain(json, problem);
    return problem;
}

std::shared_ptr<TrainData> PlayerTrainSave::LoadTrainData(platform::PreferenceStore& store,
                                                          const TrainConstructor& constructor, Team team,
                                                          const InitialTrainTemplate& fallback) {
    PlayerTrainSave save(store);
    save.Load();
    if (save.Train()) {
        try {
            return constructor.GetTrainData(team, *save.Train());
        } catch (const platform::ContentException& e) {
            platform::Log::Error(
                "Load {}: the stored train names what the content lacks ({}); starting "
                "with the initial train",
                kPreferenceKey, e.what());
        }
    }
    // Built outside the try, so a content error in the fallback itself reaches the caller.
    return constructor.GetTrainData(team, fallback);
}

}  // namespace railguard
