#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/IPlugable.h"
#include "data/PlugableKey.h"
#include "data/Team.h"

namespace platform {
class Prototype;
}

namespace railguard {

// One authored installable item (a module or a cargo), listed in the plugable collection
// with its "type" (CannonModuleTemplate, ContainerCargoTemplate, ...).
class PlugableTemplateData {
public:
    virtual ~PlugableTemplateData() = default;

    bool IsActive() const { return isActive_; }
    const std::string& Name() const { return name_; }
    const std::string& Description() const { return description_; }
    const std::string& Ico() const { return ico_; }
    // Carried into the item data; no rule of the game counts it.
    std::int32_t EnergyRequirement() const { return energyRequirement_; }

    virtual PlugableKey Key() const = 0;
    // The item's prototype object (a carriage item).
    virtual const platform::Prototype* Prototype() const = 0;
    // A new, independent runtime record of the item for `team`.
    virtual std::shared_ptr<IPlugable> GetData(Team team) const = 0;

    template <class V>
    void VisitFields(V& v) {
        v("name", name_);
        v("description", description_);
        v("isActive", isActive_);
        v("id", id);
        v("ico", ico_);
        v("energyRequirement", energyRequirement_);
    }

protected:
    std::int32_t id = 0;

private:
    std::string name_;
    std::string description_;
    bool isActive_ = true;
    std::string ico_;
    std::int32_t energyRequirement_ = 0;
};

}  // namespace railguard
