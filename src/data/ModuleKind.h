#pragma once

#include <memory>

#include "data/IPlugable.h"
#include "data/Team.h"

namespace railguard {

// Makes a concrete module template from the authored shape it reads (`Base`) and the runtime
// data its GetData makes (`Data`, constructed from the template and a team), so a module kind
// is declared in one line and registered under its "type" in one more:
//     class CannonModuleTemplate final
//         : public ModuleKind<CannonModuleTemplate, ShootingModuleTemplate<CannonShootData>,
//         CannonModuleData> {};
//     const ModuleTemplateRegistration<CannonModuleTemplate> kCannon("CannonModuleTemplate");
template <class Self, class Base, class Data>
class ModuleKind : public Base {
public:
    std::shared_ptr<IPlugable> GetData(Team team) const final {
        return std::make_shared<Data>(static_cast<const Self&>(*this), team);
    }
};

}  // namespace railguard
