/*
 * Hashes and prints a team id.
 */
#include "data/Team.h"

#include <fmt/format.h>

namespace railguard {

std::int32_t Team::Hash() const {
    // Adds as unsigned because signed overflow is undefined; id 1 gives 1877310945.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(id_) + 1877310944u);
}

std::string Team::ToString() const {
    return fmt::format("Team: {}", id_);
}

}  // namespace railguard
