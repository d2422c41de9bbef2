/*
 * Builds the key text that PlugableCollection::GetItem passes to its lookup.
 */
#include "data/PlugableKey.h"

#include <fmt/format.h>

namespace railguard {

std::string PlugableKey::ToString() const {
    return fmt::format("{} {}", platform::EnumName(slotType_), id_);
}

}  // namespace railguard
