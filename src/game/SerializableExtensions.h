#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace railguard {

// Helpers of serialisable data: copying members between JSON objects.
namespace SerializableExtensions {

// Adds every member of `from`, in its order, to `to`, except those whose key is in
// `exceptKeys`; a key `to` already holds takes the copied value. Returns `to`.
nlohmann::ordered_json& CopyFields(nlohmann::ordered_json& to, const nlohmann::ordered_json& from,
                                   const std::vector<std::string>& exceptKeys = {});

}  // namespace SerializableExtensions

}  // namespace railguard
