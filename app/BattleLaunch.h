#pragma once

#include <deque>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AppOptions.h"
#include "battle/AbilityUses.h"
#include "combat/WeaponStats.h"
#include "platform/content/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/Ref.h"

namespace railguard {
class Battle;
class InitialTrainTemplate;
class CarriageCollection;
class PlugableCollection;
}  // namespace railguard

// A battle fought straight from the command line (--battle, --scenario): the trains it names,
// checked before anything is built, then the battle scene with them, and its outcome.
class BattleLaunch {
public:
    // The trains the options name, or the exit status to leave with (2: the command line is
    // wrong, 1: the content cannot give the trains), the reason written to `errors`.
    static std::optional<BattleLaunch> Resolve(const platform::AssetDatabase& content,
                                               const AppOptions& options, std::ostream& errors,
                                               int& exitCode);

    // Opens the battle scene and starts the battle. The exit status (1) when the scene or a
    // train cannot be built, with the reason in `errors`.
    std::optional<int> Start(platform::Engine& engine, std::ostream& errors);

    // Called after every frame; true once the battle is over or has hit the time cap.
    bool AfterStep(platform::Engine& engine);

    // The outcome as one JSON line: "win", "lose", "timeout", or "stopped" when the run ended
    // before the battle did; for each train also how often each kind of its abilities went
    // off.
    std::string ResultLine(double wallSeconds) const;

private:
    struct Tally {
        double dealt = 0.0;
        double taken = 0.0;
    };

    const railguard::InitialTrainTemplate* player_ = nullptr;
    std::vector<const railguard::InitialTrainTemplate*> enemies_;
    // Name the modules and the carriages with abilities in the result line's counts.
    const railguard::PlugableCollection* plugables_ = nullptr;
    const railguard::CarriageCollection* carriages_ = nullptr;
    std::string playerName_;
    std::vector<std::string> enemyNames_;
    platform::Ref<railguard::Battle> battle_;
    std::shared_ptr<std::optional<bool>> outcome_ = std::make_shared<std::optional<bool>>();
    bool playerAbilitiesAuto_ = false;
    bool timedOut_ = false;
    double simulatedSeconds_ = 0.0;
    int waves_ = 0;
    Tally playerTally_;
    std::vector<Tally> enemyTallies_;
    std::unique_ptr<railguard::AbilityUses> playerUses_;
    std::vector<std::unique_ptr<railguard::AbilityUses>> enemyUses_;
    double lastPlayerTaken_ = 0.0;
    double lastEnemyTaken_ = 0.0;
    std::map<railguard::DamageSource, railguard::WeaponStats::Count> moduleCounts_;
};
