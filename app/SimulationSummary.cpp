/*
 * Collects the results of single battles and turns them into one JSON summary. Add checks a
 * result, stores it and folds its ability and module counts into running totals; ToJson works out
 * rates, spread and averages from these without changing them. It sorts a copy of the battles by
 * seed, so they may be added in whatever order they finish.
 */
#include "SimulationSummary.h"

#include <algorithm>
#include <cmath>

namespace {

// The normal quantile of a two-sided 95% interval.
constexpr double kZ95 = 1.959963984540054;

}  // namespace

bool SimulationSummary::Add(std::uint32_t seed, const nlohmann::json& result) {
    // Tested before anything is stored, so a refused result leaves the totals as they were. Each
    // contains comes before its [], which on a const object needs the key to exist. Abilities and
    // modules are optional.
    if (!result.is_object() || !result.contains("result") || !result["result"].is_string() ||
        !result.contains("simulatedSeconds") || !result["simulatedSeconds"].is_number()) {
        return false;
    }
    battles_.push_back({seed, result["result"].get<std::string>(), result["simulatedSeconds"].get<double>()});
    if (const auto player = result.find("player"); player != result.end() && player->is_object()) {
        if (const auto uses = player->find("abilities"); uses != player->end() && uses->is_object()) {
            for (const auto& [kind, count] : uses->items()) {
                // A count that is not an integer adds 0 but still gives the kind an entry.
                playerAbilities_[kind] += count.is_number_integer() ? count.get<std::int64_t>() : 0;
            }
        }
    }
    if (const auto found = result.find("modules"); found != result.end() && found->is_array()) {
        for (const auto& module : *found) {
            // The map starts a new key at zero; modules of the same name on one side share one
            // total.
            ModuleTotal& total =
                modules_[{module.value("side", std::string()), module.value("module", std::string())}];
            total.shots += module.value("shots", std::int64_t{0});
            total.hits += module.value("hits", std::int64_t{0});
            total.intercepts += module.value("intercepts", std::int64_t{0});
            total.damage += module.value("damageDealt", 0.0);
        }
    }
    return true;
}

std::pair<double, double> SimulationSummary::WilsonInterval(int wins, int runs) {
    // A double, so that wins / n is not cut to an integer.
    const double n = runs;
    const double p = wins / n;
    const double z2 = kZ95 * kZ95;
    // For 8 wins in 10 runs p is 0.8, the centre is pulled towards one half to about 0.717 and
    // half is about 0.227, which gives 0.490 to 0.943.
    const double centre = (p + z2 / (2.0 * n)) / (1.0 + z2 / n);
    const double half = kZ95 * std::sqrt(p * (1.0 - p) / n + z2 / (4.0 * n * n)) / (1.0 + z2 / n);
    // At no wins or all wins a bound lies on 0 or 1, and rounding could push it just outside.
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

nlohmann::json SimulationSummary::ToJson(int jobs, double wallSeconds) const {
    std::vector<Battle> battles = battles_;
    std::sort(battles.begin(), battles.end(),
              [](const Battle& a, const Battle& b) { return a.seed < b.seed; });
    const int runs = static_cast<int>(battles.size());
    int wins = 0, losses = 0, timeouts = 0;
    double sum = 0.0;
    // Starts from a real battle, as a start of 0 would stay the minimum for good.
    double shortest = battles.empty() ? 0.0 : battles.front().seconds;
    double longest = shortest;
    nlohmann::json each = nlohmann::json::array();
    for (const Battle& battle : battles) {
        // A comparison adds 1 or 0. Any other result string counts as a run but in none of the
        // three.
        wins += battle.result == "win";
        losses += battle.result == "lose";
        timeouts += battle.result == "timeout";
        sum += battle.seconds;
        shortest = std::min(shortest, battle.seconds);
        longest = std::max(longest, battle.seconds);
        each.push_back(
            {{"seed", battle.seed}, {"result", battle.result}, {"simulatedSeconds", battle.seconds}});
    }
    const double mean = runs > 0 ? sum / runs : 0.0;
    double squares = 0.0;
    for (const Battle& battle : battles) {
        squares += (battle.seconds - mean) * (battle.seconds - mean);
    }
    nlohmann::json summary;
    summary["runs"] = runs;
    summary["jobs"] = jobs;
    summary["wins"] = wins;
    summary["losses"] = losses;
    summary["timeouts"] = timeouts;
    // Without runs there is no rate to give, so both keys are left out. Timeouts count as runs: 6
    // wins, 3 losses and 1 timeout make 0.6.
    if (runs > 0) {
        const auto [low, high] = WilsonInterval(wins, runs);
        summary["winRate"] = static_cast<double>(wins) / runs;
        summary["winRateInterval95"] = {low, high};
    }
    summary["battleSeconds"] = {{"mean", mean},
                                {"stddev", runs > 1 ? std::sqrt(squares / (runs - 1)) : 0.0},
                                {"min", shortest},
                                {"max", longest}};
    summary["wallSeconds"] = wallSeconds;
    summary["runsPerSecond"] = wallSeconds > 0.0 ? runs / wallSeconds : 0.0;
    nlohmann::json modules = nlohmann::json::array();
    // The map's order puts the "enemy" rows before the "player" rows, each side sorted by module
    // name.
    for (const auto& [key, total] : modules_) {
        // The average is over all runs, including those in which the module did not appear.
        modules.push_back({{"side", key.first},
                           {"module", key.second},
                           {"shots", total.shots},
                           {"hits", total.hits},
                           {"intercepts", total.intercepts},
                           {"damageDealt", total.damage},
                           {"damagePerBattle", runs > 0 ? total.damage / runs : 0.0}});
    }
    summary["modules"] = modules;
    summary["playerAbilities"] = playerAbilities_;
    summary["battles"] = each;
    return summary;
}
