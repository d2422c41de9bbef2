#pragma once

namespace railguard {

class ScenarioTemplate;

// What a battle needs from the game flow: whether it is a scenario battle (and which), how
// to leave it from the scenario controls, and whether the player may quit it.
class IScenarioFlow {
public:
    virtual ~IScenarioFlow() = default;
    // True in free mode, once every scenario is done.
    virtual bool ScenariosIsComplete() const = 0;
    // None when there is no current scenario.
    virtual const ScenarioTemplate* GetCurrentScenario() const = 0;
    virtual void CompleteBattle(bool isWin) = 0;
    virtual void StartCurrentScenario() = 0;
    // A develop build, or the hangar already unlocked.
    virtual bool IsExitOffered() const = 0;
};

}  // namespace railguard
