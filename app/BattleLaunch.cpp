/*
 * Runs one battle between trains chosen on the command line and measures it. Resolve turns the
 * options into pointers to train templates and display names before any scene is loaded; Start
 * brings in the battle scene, builds the trains and subscribes to the end of the battle; AfterStep
 * then splits the engine's global damage totals among the trains frame by frame, and ResultLine
 * prints what was gathered. The calls must come in that order. The templates and name lists belong
 * to the content database, so its assets have to outlive this object.
 */
#include "BattleLaunch.h"

#include <charconv>
#include <ostream>

#include <nlohmann/json.hpp>

#include "assembly/TrainConstructor.h"
#include "battle/AbilityAutopilot.h"
#include "battle/Battle.h"
#include "battle/BattleSelector.h"
#include "combat/DamageTally.h"
#include "combat/WeaponStats.h"
#include "data/CarriageCollection.h"
#include "data/InitialTrain.h"
#include "data/PlugableCollection.h"
#include "data/ScenarioPresets.h"
#include "data/TrainData.h"
#include "data/TrainPresets.h"
#include "platform/content/ContentError.h"
#include "platform/content/SceneManager.h"

namespace {

constexpr int kUsageError = 2;
constexpr int kContentError = 1;
constexpr int kBattleSceneIndex = 2;
// Far beyond any real battle: a battle that has not ended by then never will.
constexpr double kTimeCapSeconds = 3600.0;
// Frames the scene manager may take to swap the battle scene in.
constexpr int kLoadFrameLimit = 600;
// The trains are built for these teams, and the damage totals and weapon counts are later read
// back by the same values, so the two must differ.
constexpr railguard::Team kPlayerTeam{1};
constexpr railguard::Team kEnemyTeam{2};

const char* const kTrainPresetsAsset = "data/TrainPresets";
const char* const kInitialTrainAsset = "data/InitialTrain";
const char* const kScenarioPresetsAsset = "data/ScenarioPresets";
const char* const kPlugablesAsset = "data/Plugables";
const char* const kCarriagesAsset = "data/Carriages";

// A whole number from 0, written as nothing else.
std::optional<std::size_t> ParseIndex(const std::string& text) {
    std::size_t value = 0;
    const char* end = text.data() + text.size();
    // With an unsigned type from_chars takes no sign, so "-1" is refused, and "1.0" fails because
    // the point is left over. A number too large for the type is refused by the error code.
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<BattleLaunch> BattleLaunch::Resolve(const platform::AssetDatabase& content,
                                                  const AppOptions& options, std::ostream& errors,
                                                  int& exitCode) {
    BattleLaunch launch;
    // Either list may be null. That does not stop the battle: ResultLine then names modules and
    // carriages by their numbers.
    launch.plugables_ = content.Get<railguard::PlugableCollection>(kPlugablesAsset);
    launch.carriages_ = content.Get<railguard::CarriageCollection>(kCarriagesAsset);
    launch.playerAbilitiesAuto_ = options.playerAbilitiesAuto;
    // A scenario supplies both sides, so this branch returns without looking at the train presets
    // or the initial train.
    if (options.scenario) {
        const auto* scenarios = content.Get<railguard::ScenarioPresets>(kScenarioPresetsAsset);
        if (!scenarios) {
            errors << "There is no scenario list (" << kScenarioPresetsAsset << ")\n";
            exitCode = kContentError;
            return std::nullopt;
        }
        const auto list = scenarios->Scenarios();
        // With three scenarios, 0 to 2 are accepted and 3 is refused. The sign is tested before
        // the cast to an unsigned type.
        if (*options.scenario < 0 || static_cast<std::size_t>(*options.scenario) >= list.size()) {
            errors << "--scenario " << *options.scenario << ": there are " << list.size()
                   << " scenarios, numbered from 0\n";
            exitCode = kUsageError;
            return std::nullopt;
        }
        const railguard::ScenarioTemplate& scenario = *list[static_cast<std::size_t>(*options.scenario)];
        launch.player_ = &scenario.PlayerTrain();
        launch.playerName_ = "scenario " + std::to_string(*options.scenario);
        for (const auto& enemy : scenario.EnemyTrains()) {
            launch.enemies_.push_back(&enemy);
            // The enemy has already been added, so the size less one is its index: the first enemy
            // of scenario 4 is called "scenario 4 enemy 0".
            launch.enemyNames_.push_back(launch.playerName_ + " enemy " +
                                         std::to_string(launch.enemies_.size() - 1));
        }
        // The command line was right and the content is at fault, hence the content status and not
        // the usage one.
        if (launch.enemies_.empty()) {
            errors << kScenarioPresetsAsset << ": scenario " << *options.scenario
                   << " has no enemy train to fight\n";
            exitCode = kContentError;
            return std::nullopt;
        }
        return launch;
    }

    const auto* presets = content.Get<railguard::TrainPresets>(kTrainPresetsAsset);
    // A missing preset list is treated as an empty one, so the lookup below refuses every name and
    // reports 0 presets.
    const auto trains = presets ? presets->Trains() : std::vector<const railguard::InitialTrainTemplate*>();
    // Looks up a preset for either option and writes the reason when there is none; setting the
    // exit status is left to the caller.
    const auto preset = [&](const std::string& name,
                            const char* option) -> const railguard::InitialTrainTemplate* {
        const auto index = ParseIndex(name);
        if (!index || *index >= trains.size()) {
            errors << option << ": no train preset \"" << name << "\"; there are " << trains.size()
                   << " presets in " << kTrainPresetsAsset << ", numbered from 0\n";
            return nullptr;
        }
        return trains[*index];
    };
    if (options.battleEnemies.empty()) {
        errors << "--battle: the enemy queue is empty; name at least one train preset, for instance --battle "
                  "0\n";
        exitCode = kUsageError;
        return std::nullopt;
    }
    // Order and repeats are kept: "0,0" queues the same template twice, and Start builds a
    // separate train for each entry.
    for (const std::string& name : options.battleEnemies) {
        const auto* train = preset(name, "--battle");
        if (!train) {
            exitCode = kUsageError;
            return std::nullopt;
        }
        launch.enemies_.push_back(train);
        launch.enemyNames_.push_back("preset " + name);
    }
    if (options.battlePlayer) {
        launch.player_ = preset(*options.battlePlayer, "--player");
        if (!launch.player_) {
            exitCode = kUsageError;
            return std::nullopt;
        }
        launch.playerName_ = "preset " + *options.battlePlayer;
    } else {
        const auto* initial = content.Get<railguard::InitialTrain>(kInitialTrainAsset);
        if (!initial) {
            errors << "There is no initial train (" << kInitialTrainAsset << ")\n";
            exitCode = kContentError;
            return std::nullopt;
        }
        launch.player_ = &initial->GetTrain();
        launch.playerName_ = "initial train";
    }
    return launch;
}

// Meant to be called once, on a launch that Resolve returned. Nothing returned means that the
// battle is running; a status means that it never started.
std::optional<int> BattleLaunch::Start(platform::Engine& engine, std::ostream& errors) {
    auto& scenes = engine.Global<platform::SceneManager>();
    const auto load = scenes.LoadSceneAsync(kBattleSceneIndex);
    // Stepped without time, so that the battle starts at the clock's zero however long the
    // scene takes to come in.
    for (int frame = 0; frame < kLoadFrameLimit && !load->IsDone(); ++frame) {
        engine.Step(0.0f);
    }
    // The loop also ends when its frames run out, so a load that is still unfinished is reported
    // just like one that failed.
    if (!load->IsDone() || load->Failed()) {
        errors << "The battle scene (scene " << kBattleSceneIndex << ") cannot be opened; see the log\n";
        return kContentError;
    }
    auto* battle = scenes.FindObjectOfType<railguard::Battle>();
    auto* constructor = scenes.FindObjectOfType<railguard::TrainConstructor>();
    if (!battle || !constructor) {
        errors << "The battle scene holds no " << (battle ? "TrainConstructor" : "Battle") << " component\n";
        return kContentError;
    }
    std::shared_ptr<railguard::TrainData> player;
    std::deque<std::shared_ptr<railguard::TrainData>> enemies;
    // Declared outside the try block so that the handler can name the train that failed. If the
    // player is still null it was the player's; if the second enemy throws, `building` is 1 and
    // picks that enemy's name.
    std::size_t building = 0;
    try {
        player = constructor->GetTrainData(kPlayerTeam, *player_);
        for (building = 0; building < enemies_.size(); ++building) {
            enemies.push_back(constructor->GetTrainData(kEnemyTeam, *enemies_[building]));
        }
    } catch (const platform::ContentException& error) {
        errors << "The " << (player ? enemyNames_[building] : playerName_)
               << " cannot be built: " << error.what() << '\n';
        return kContentError;
    }
    // The selector is optional: a scene without one still gets its battle.
    if (auto* selector = scenes.FindObjectOfType<railguard::BattleSelector>()) {
        battle->SetSelection(selector);
    }
    // AfterStep works with differences from a last reading of zero, so totals left from before
    // would be booked as damage of the first frame.
    engine.Global<railguard::DamageTally>().Reset();
    engine.Global<railguard::WeaponStats>().Reset();
    // The trains are moved into the battle here. From this point on they are reached through
    // `battle`, not through the local variables.
    if (!battle->Init(*constructor, std::move(player), std::move(enemies))) {
        errors << "The battle cannot start: a train cannot be built; see the log\n";
        return kContentError;
    }
    if (playerAbilitiesAuto_) {
        railguard::AbilityAutopilot::AddTo(*battle->PlayerTrain());
    }
    battle_ = battle;
    // One tally for each queued enemy, in fighting order, so that wave N is found at index N - 1.
    enemyTallies_.assign(enemies_.size(), Tally{});
    playerUses_ = std::make_unique<railguard::AbilityUses>(*battle->PlayerTrain());
    for (const auto& enemy : battle->EnemyTrains()) {
        // An enemy without a train keeps its place as a null entry; otherwise the counts after it
        // would be printed for the wrong enemy.
        enemyUses_.push_back(enemy ? std::make_unique<railguard::AbilityUses>(*enemy) : nullptr);
    }
    // The callback shares ownership of the outcome instead of capturing `this`. A BattleLaunch can
    // be moved, and the callback may outlive it, but the shared value stays valid in both cases.
    auto outcome = outcome_;
    battle->OnComplete.Subscribe([outcome](bool isWin, std::shared_ptr<railguard::TrainData>) {
        // Only the first result counts; a later completion cannot overwrite it.
        if (!outcome->has_value()) {
            *outcome = isWin;
        }
    });
    // Run comes last, so that the ability counters and the subscription are in place before the
    // battle can do anything.
    battle->Run();
    return std::nullopt;
}

bool BattleLaunch::AfterStep(platform::Engine& engine) {
    if (outcome_->has_value() || timedOut_) {
        return true;
    }
    const auto& tally = engine.Global<railguard::DamageTally>();
    // Both readings are running totals since Start. If the player's total goes from 120 to 150,
    // this frame adds 30 to the damage the player took and the same 30 to what the current enemy
    // dealt.
    const double playerTaken = tally.Taken(kPlayerTeam);
    const double enemyTaken = tally.TakenByOthers(kPlayerTeam);
    playerTally_.taken += playerTaken - lastPlayerTaken_;
    playerTally_.dealt += enemyTaken - lastEnemyTaken_;
    // One enemy fights at a time: what changed in this frame belongs to the current wave's.
    if (railguard::Battle* battle = battle_.Get()) {
        // If the battle object is gone, the last known wave is kept for the result line.
        waves_ = battle->CurrentWave();
    }
    // Waves count from 1, so wave 2 belongs to the tally at index 1. A number outside the queue,
    // such as 0 before the first wave, books nothing for an enemy, though the player's tally has
    // already been updated.
    if (waves_ >= 1 && static_cast<std::size_t>(waves_) <= enemyTallies_.size()) {
        Tally& enemy = enemyTallies_[static_cast<std::size_t>(waves_ - 1)];
        enemy.taken += enemyTaken - lastEnemyTaken_;
        enemy.dealt += playerTaken - lastPlayerTaken_;
    }
    // Stored only after both sides have used the old readings; any earlier and the enemy's
    // differences would be zero.
    lastPlayerTaken_ = playerTaken;
    lastEnemyTaken_ = enemyTaken;
    simulatedSeconds_ = engine.GetTime().time;
    timedOut_ = !outcome_->has_value() && simulatedSeconds_ >= kTimeCapSeconds;
    // These counts are replaced as a whole each frame, not added up, because WeaponStats keeps the
    // running totals itself.
    moduleCounts_ = engine.Global<railguard::WeaponStats>().Counts();
    return outcome_->has_value() || timedOut_;
}

std::string BattleLaunch::ResultLine(double wallSeconds) const {
    nlohmann::json modules = nlohmann::json::array();
    for (const auto& [source, count] : moduleCounts_) {
        // A module number of 0 marks shots that came from a carriage's own ability rather than
        // from a module.
        const bool fromCarriage = source.moduleID == 0;
        // The numbered name is set before the lookup, so it remains when a list is missing or the
        // lookup throws.
        std::string name = fromCarriage ? "carriage " + std::to_string(source.carriageID)
                                        : "module " + std::to_string(source.moduleID);
        try {
            if (fromCarriage && carriages_) {
                name = carriages_->GetCarriage(source.carriageID).Name() + " ability";
            } else if (!fromCarriage && plugables_) {
                name = plugables_->GetItem({railguard::SlotType::Module, source.moduleID}).Name();
            }
        } catch (const platform::ContentException&) {
            // What the lists do not hold keeps its number as its name.
        }
        modules.push_back({{"side", source.team == kPlayerTeam ? "player" : "enemy"},
                           {"module", name},
                           {"shots", count.shots},
                           {"hits", count.hits},
                           {"intercepts", count.intercepts},
                           {"damageDealt", count.damage}});
    }
    // Both sides get the same shape. A train without a counter still gets an "abilities" object,
    // left empty.
    const auto train = [](const std::string& name, const Tally& tally, const railguard::AbilityUses* uses) {
        nlohmann::json abilities = nlohmann::json::object();
        if (uses) {
            for (const auto& [kind, count] : uses->Counts()) {
                abilities[kind] = count;
            }
        }
        return nlohmann::json{{"train", name},
                              {"damageDealt", tally.dealt},
                              {"damageTaken", tally.taken},
                              {"abilities", abilities}};
    };
    nlohmann::json line;
    // A recorded outcome goes before the time cap. With neither, the run was ended from outside
    // and the battle is reported as "stopped".
    line["result"] =
        outcome_->has_value() ? (**outcome_ ? "win" : "lose") : (timedOut_ ? "timeout" : "stopped");
    line["waves"] = waves_;
    line["simulatedSeconds"] = simulatedSeconds_;
    line["wallSeconds"] = wallSeconds;
    line["player"] = train(playerName_, playerTally_, playerUses_.get());
    nlohmann::json enemies = nlohmann::json::array();
    // The ability counters follow the battle's own list of trains, whose length is not tied to the
    // queue here, hence the bounds test. Names and tallies both have one entry per queued enemy.
    for (std::size_t i = 0; i < enemyTallies_.size(); ++i) {
        enemies.push_back(
            train(enemyNames_[i], enemyTallies_[i], i < enemyUses_.size() ? enemyUses_[i].get() : nullptr));
    }
    line["enemies"] = enemies;
    line["modules"] = modules;
    // Without an indent argument dump writes no line breaks, and BattleSimulator relies on that
    // when it looks for the result line by line.
    return line.dump();
}
