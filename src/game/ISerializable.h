#pragma once

#include <nlohmann/json.hpp>

namespace railguard {

// Something that turns itself into a JSON object and takes its fields back from one.
// Objects keep their members in the order they were added.
class ISerializable {
public:
    virtual ~ISerializable() = default;
    virtual nlohmann::ordered_json ToJson() const = 0;
    // None (a null value) changes nothing.
    virtual void FromJson(const nlohmann::ordered_json& json) = 0;
};

}  // namespace railguard
