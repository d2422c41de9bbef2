/*
 * Copies members through operator[], so a key already in the target keeps its place and only its
 * value changes, while new keys go to the end.
 */
#include "game/SerializableExtensions.h"

#include <algorithm>

namespace railguard::SerializableExtensions {

nlohmann::ordered_json& CopyFields(nlohmann::ordered_json& to, const nlohmann::ordered_json& from,
                                   const std::vector<std::string>& exceptKeys) {
    for (const auto& [key, value] : from.items()) {
        if (std::find(exceptKeys.begin(), exceptKeys.end(), key) == exceptKeys.end()) {
            to[key] = value;
        }
    }
    return to;
}

}  // namespace railguard::SerializableExtensions
