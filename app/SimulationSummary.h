#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

// What many seeded runs of one battle came to: how often the player won (with a 95% Wilson
// interval), how long the battles lasted, and what each module did over all of them.
class SimulationSummary {
public:
    // One battle's result line (as --battle prints it) for `seed`; false when it is not one.
    bool Add(std::uint32_t seed, const nlohmann::json& result);

    // The summary, with how the runs were fought: `jobs` at a time in `wallSeconds`.
    nlohmann::json ToJson(int jobs, double wallSeconds) const;

    // The 95% Wilson score interval of `wins` out of `runs` (runs > 0).
    static std::pair<double, double> WilsonInterval(int wins, int runs);

private:
    struct Battle {
        std::uint32_t seed;
        std::string result;
        double seconds;
    };
    struct ModuleTotal {
        std::int64_t shots = 0;
        std::int64_t hits = 0;
        std::int64_t intercepts = 0;
        double damage = 0.0;
    };

    std::vector<Battle> battles_;
    // By side ("player", "enemy") and module name.
    std::map<std::pair<std::string, std::string>, ModuleTotal> modules_;
    // How often each kind of the player's abilities went off, over every battle.
    std::map<std::string, std::int64_t> playerAbilities_;
};
