#include "platform/content/ComponentRegistry.h"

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
    std::string names;
    for (const Entry& e : Entries()) {
        names += names.empty() ? "" : ", ";
        names += e.name;
    }
    return names.empty() ? std::string("none registered") : names;
}

void ComponentRegistry::Add(Entry entry) {
    if (Find(entry.name) || Find(entry.type)) {
        throw std::logic_error("component type '" + entry.name + "' is registered twice");
    }
    Entries().push_back(std::move(entry));
}

}  // namespace platform
