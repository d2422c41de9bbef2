/*
 * Turns level starts and results into named events and sends each to up to two services. Send
 * passes the parameters to analytics with their types kept and flushes at once, then hands them to
 * SendToAttribution, which turns every value into text first. Either service may be absent without
 * holding up the other.
 */
#include "game/GameMetrics.h"

#include <type_traits>

#include "platform/core/Engine.h"
#include "platform/services/EventServices.h"

namespace railguard {

namespace {

std::string AsText(const platform::AnalyticsValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<V, bool>) {
                // Bool needs its own branch, since std::to_string below would turn it into 1 or 0.
                return v ? "true" : "false";
            } else {
                return std::to_string(v);
            }
        },
        value);
}

}  // namespace

void GameMetrics::SendStartLevel(int index) {
    Send(LEVEL_START_EVENT_KEY, {{"level", index + 1}});
}

void GameMetrics::SendLevelResult(int index, bool win) {
    // The outcome is in the parameter's name, not its value: index 2 gives level_win = 3 for a win
    // and level_lose = 3 for a loss.
    Send(LEVEL_RESULT_EVENT_KEY, {{std::string("level_") + (win ? "win" : "lose"), index + 1}});
}

void GameMetrics::Send(const std::string& eventName, const platform::AnalyticsParameters& parameters) {
    auto& services = platform::Engine::Current().Global<platform::EventServices>();
    if (services.analytics) {
        services.analytics->ReportEvent(eventName, parameters);
        services.analytics->Flush();
    }
    SendToAttribution(eventName, parameters);
}

void GameMetrics::SendToAttribution(const std::string& eventName,
                                    const platform::AnalyticsParameters& parameters) {
    auto& services = platform::Engine::Current().Global<platform::EventServices>();
    if (!services.attribution) {
        return;
    }
    platform::AttributionParameters text;
    text.reserve(parameters.size());
    for (const auto& [key, value] : parameters) {
        text.emplace_back(key, AsText(value));
    }
    services.attribution->SendEvent(eventName, text);
}

}  // namespace railguard
