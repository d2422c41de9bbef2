#pragma once

#include <cstdint>
#include <iosfwd>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace railguard {
class Battle;
class GameManager;
}  // namespace railguard

namespace VeyTools {
class SMRoutineState;
}

// Follows the game as it plays for --events and --battles: every move of the game flow, each
// battle's start, every wave that comes in and each result, one JSON object a line, and how
// many battles have ended.
class FlowEventLog {
public:
    // Writes to `out`, or nowhere when it is none (only counting battles).
    explicit FlowEventLog(std::ostream* out);
    ~FlowEventLog();
    FlowEventLog(const FlowEventLog&) = delete;
    FlowEventLog& operator=(const FlowEventLog&) = delete;

    // Looks at the game after a frame: a manager to follow, a battle that has begun, a wave.
    void AfterStep(platform::Engine& engine);

    std::int64_t BattlesEnded() const { return battlesEnded_; }

private:
    void Write(nlohmann::json line);
    void Machine_OnStateUpdated(VeyTools::SMRoutineState& state);
    // A battle ended: won, lost, or left through the settings ("exit").
    void Ended(const char* result);
    void Follow(railguard::Battle& battle);
    void Unfollow();

    std::ostream* out_;
    double time_ = 0.0;
    platform::Ref<railguard::GameManager> manager_;
    platform::EventToken stateToken_;
    platform::Ref<railguard::Battle> battle_;
    platform::EventToken completeToken_;
    platform::EventToken exitToken_;
    // What the battle being fought is: "scenario" with its index, or "free".
    nlohmann::json battleKind_;
    int wavesIn_ = 0;
    // Once a battle has ended, its emptied queue is no wave.
    bool ended_ = false;
    std::int64_t battlesEnded_ = 0;
};
