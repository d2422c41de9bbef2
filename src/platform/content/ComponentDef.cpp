/*
 * Reads one authored component by looking up its "type" in the registry and keeping its JSON for
 * later. On a new definition each failure adds an error and leaves `type` null and `fields` unset.
 */
#include "platform/content/ComponentDef.h"

#include "platform/content/FieldReader.h"

namespace platform {

void ComponentDef::ReadContent(FieldReader& reader, const nlohmann::json& value, const std::string& at) {
    pointer = at;
    if (!value.is_object()) {
        reader.AddError(
            at, std::string("expected a component object with a \"type\", found ") + value.type_name());
        return;
    }
    auto it = value.find("type");
    if (it == value.end() || !it->is_string()) {
        // A missing "type" has no value to point to, so the error names the component
        // ("/components/0"); one that is not a string is named itself ("/components/0/type").
        reader.AddError(it == value.end() ? at : JsonPointerAppend(at, "type"),
                        "expected \"type\" naming a component type (" + ComponentRegistry::Names() + ")");
        return;
    }
    type = ComponentRegistry::Find(it->get<std::string>());
    if (!type) {
        reader.AddError(JsonPointerAppend(at, "type"), "unknown component type '" +
                                                           Excerpt(it->get<std::string>()) +
                                                           "' (known: " + ComponentRegistry::Names() + ")");
        return;
    }
    // The copy still holds the "type" key beside the component's own fields.
    fields = value;
}

}  // namespace platform
