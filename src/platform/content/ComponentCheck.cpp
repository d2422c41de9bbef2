/*
 * Keeps content rules by component type and runs those that match a component, in the order they
 * were added. The table is made on first use, so static registrations in other files can fill it
 * during startup.
 */
#include "platform/content/ComponentCheck.h"

#include <map>
#include <utility>
#include <vector>

#include "platform/core/Component.h"

namespace platform {

namespace {
std::map<std::type_index, std::vector<ComponentChecks::Check>>& Registered() {
    static std::map<std::type_index, std::vector<ComponentChecks::Check>> checks;
    return checks;
}
}  // namespace

void ComponentChecks::Add(std::type_index type, Check check) {
    Registered()[type].push_back(std::move(check));
}

void ComponentChecks::Run(const Component& component, const ComponentCheckContext& context) {
    // This is the object's exact type, so a check added for a base class does not run for a
    // derived one.
    const auto it = Registered().find(std::type_index(typeid(component)));
    if (it == Registered().end()) {
        return;
    }
    for (const Check& check : it->second) {
        check(component, context);
    }
}

}  // namespace platform
