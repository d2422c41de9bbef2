/*
 * Maps the progress fields to and from JSON members and guards what comes in. ProblemOf checks
 * kinds and range without changing anything, and FromJson calls it before the first assignment, so
 * a bad member cannot leave the fields half updated. A missing member is no problem, and its field
 * keeps its value. FitScenarioCount deals with an index that is well formed but lies past the
 * current list.
 */
#include "game/ScenarioProgress.h"

#include <cstdint>
#include <limits>

#include "platform/core/Log.h"

namespace railguard {

namespace {

constexpr const char* kIndexKey = "ScenarioIndex";
constexpr const char* kCompleteKey = "IsComplete";
constexpr const char* kHangarKey = "IsHangarUnlocked";

}  // namespace

nlohmann::ordered_json ScenarioProgress::ToJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json[kIndexKey] = scenarioIndex_;
    json[kCompleteKey] = isComplete_;
    json[kHangarKey] = isHangarUnlocked_;
    return json;
}

void ScenarioProgress::FromJson(const nlohmann::ordered_json& json) {
    // Members of the wrong kind leave everything as it was (Load reports them).
    if (!json.is_object() || !ProblemOf(json).empty()) {
        return;
    }
    if (const auto it = json.find(kIndexKey); it != json.end()) {
        scenarioIndex_ = it->get<int>();
    }
    if (const auto it = json.find(kCompleteKey); it != json.end()) {
        isComplete_ = it->get<bool>();
    }
    if (const auto it = json.find(kHangarKey); it != json.end()) {
        isHangarUnlocked_ = it->get<bool>();
    }
}

std::string ScenarioProgress::ProblemOf(const nlohmann::ordered_json& json) const {
    const std::string at = std::string("/") + kPreferenceKey + "/";
    if (const auto it = json.find(kIndexKey); it != json.end()) {
        // The JSON library stores parsed non-negative numbers as unsigned and values set from an
        // int as signed, so both are tested. Comparing in 64 bits before narrowing means that,
        // with a 32-bit int, 2147483647 passes and 2147483648 is refused instead of wrapping. -1
        // fails, and so does 3.0, which is stored as a float.
        const bool fits =
            (it->is_number_unsigned() &&
             it->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) ||
            (it->is_number_integer() && it->get<std::int64_t>() >= 0 &&
             it->get<std::int64_t>() <= std::numeric_limits<int>::max());
        if (!fits) {
            return at + kIndexKey + " is not a whole number from 0 to " +
                   std::to_string(std::numeric_limits<int>::max());
        }
    }
    for (const char* key : {kCompleteKey, kHangarKey}) {
        if (const auto it = json.find(key); it != json.end() && !it->is_boolean()) {
            return at + key + " is not true or false";
        }
    }
    return {};
}

bool ScenarioProgress::FitScenarioCount(int scenarioCount) {
    // With 5 scenarios, index 4 stays and index 5 goes back to 0; once the series is complete, the
    // index is left alone.
    if (isComplete_ || scenarioIndex_ < scenarioCount) {
        return false;
    }
    platform::Log::Error("{}: scenario {} is past the {} authored scenarios; starting at the first",
                         kPreferenceKey, scenarioIndex_, scenarioCount);
    scenarioIndex_ = 0;
    return true;
}

}  // namespace railguard
