/*
 * Holds the component types in one list that is created on first use, so static registrations in
 * other files can add to it whatever their order. Lookups walk the list by name or by C++ type and
 * give null when nothing matches.
 */
#include "platform/content/ComponentRegistry.h"

#include "platform/content/NameList.h"

#include <stdexcept>
#include <vector>

namespace platform {

namespace {
std::vector<ComponentRegistry::Entry>& Entries() {
    static std::vector<ComponentRegistry::Entry> entries;
    return entries;
}
}  // namespace

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) {
    for (const Entry& e : Entries()) {
        if (e.name == name) {
            // Points into the vector, so it is valid only until the next Add, which may move the
            // entries.
            return &e;
        }
    }
    return nullptr;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::type_index type) {
    for (const Entry& e : Entries()) {
        if (e.type == type) {
            return &e;
        }
    }
    return nullptr;
}

std::string ComponentRegistry::Names() {
    std::vector<std::string_view> names;
    for (const Entry& e : Entries()) {
        names.push_back(e.name);
    }
    const std::string joined = SortedNameList(std::move(names));
    return joined.empty() ? std::string("none registered") : joined;
}

void ComponentRegistry::Add(Entry entry) {
    // Both keys must be unique, since each Find returns the first match and would hide a second
    // entry.
    if (Find(entry.name) || Find(entry.type)) {
        throw std::logic_error("component type '" + entry.name + "' is registered twice");
    }
    Entries().push_back(std::move(entry));
}

}  // namespace platform
