#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/content/ComponentRegistry.h"

namespace platform {

class FieldReader;

// One authored component of a prototype or scene object: its registered type and its
// fields as authored. The fields are checked once the whole object tree is known (they may
// point anywhere in it) and are applied to every object built from the definition.
struct ComponentDef {
    const ComponentRegistry::Entry* type = nullptr;
    nlohmann::json fields;
    std::string pointer;

    void ReadContent(FieldReader& reader, const nlohmann::json& value, const std::string& pointer);
};

}  // namespace platform
