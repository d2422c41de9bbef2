#include "platform/content/ComponentRegistry.h"

#include <algorithm>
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
    std::vector<std::string_view> sorted;
    for (const Entry& e : Entries()) {
        sorted.push_back(e.name);
    }
    std::sort(sorted.begin(), sorted.end());
    std::string names;
    for (std::string_view name : sorted) {
        names += names.empty() ? "" : ", ";
        names += name;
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
