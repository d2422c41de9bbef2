/*
 * Formats the interval with both bounds in square brackets, lower first.
 */
#include "data/Scope.h"

#include <fmt/format.h>

namespace railguard {

std::string Scope::ToString() const {
    return fmt::format("[{}, {}]", min, max);
}

}  // namespace railguard
