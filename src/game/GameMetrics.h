#pragma once

#include <string>

#include "platform/services/IAnalyticsEvents.h"

namespace railguard {

// Reports a player's first way through the scenarios to the analytics-events and the
// install-attribution services of the running engine: a level's start and its result, the
// level being the scenario index plus 1.
class GameMetrics {
public:
    static constexpr const char* LEVEL_START_EVENT_KEY = "level_start";
    static constexpr const char* LEVEL_RESULT_EVENT_KEY = "level_result";

    // `index` counts scenarios from 0.
    static void SendStartLevel(int index);
    static void SendLevelResult(int index, bool win);

private:
    static void Send(const std::string& eventName, const platform::AnalyticsParameters& parameters);
    static void SendToAttribution(const std::string& eventName,
                                  const platform::AnalyticsParameters& parameters);
};

}  // namespace railguard
