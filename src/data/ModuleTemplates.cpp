/*
 * Registers the module and cargo template classes under their authored "type" names, through
 * constants built during static initialization.
 */
#include "data/ModuleTemplates.h"

#include "data/CargoData.h"
#include "data/CargoTemplateData.h"
#include "data/ModuleTemplateRegistration.h"

namespace railguard {

namespace {
// The string, not the class name, is what an authored entry must carry as its "type", so renaming
// the class leaves content valid while changing the string does not.
const ModuleTemplateRegistration<CannonModuleTemplate> kCannon("CannonModuleTemplate");
const ModuleTemplateRegistration<AutoCannonModuleTemplate> kAutoCannon("AutoCannonModuleTemplate");
const ModuleTemplateRegistration<MortarModuleTemplate> kMortar("MortarModuleTemplate");
const ModuleTemplateRegistration<RocketLauncherModuleTemplate> kRocketLauncher(
    "RocketLauncherModuleTemplate");
const ModuleTemplateRegistration<RailgunModuleTemplate> kRailgun("RailgunModuleTemplate");
const ModuleTemplateRegistration<MissilePODModuleTemplate> kMissilePod("MissilePODModuleTemplate");
const ModuleTemplateRegistration<RocketBarragePODModuleTemplate> kRocketBarragePod(
    "RocketBarragePODModuleTemplate");
const ModuleTemplateRegistration<AntiMissileModuleTemplate> kAntiMissile("AntiMissileModuleTemplate");
const ModuleTemplateRegistration<JammerTemplate> kJammer("JammerTemplate");
const ModuleTemplateRegistration<ContainerCargoTemplate> kContainer("ContainerCargoTemplate");
}  // namespace

// Written by hand because this template does not derive from ModuleKind, whose GetData is final.
// Each call makes a separate record.
std::shared_ptr<IPlugable> ContainerCargoTemplate::GetData(Team team) const {
    return std::make_shared<ContainerCargoData>(*this, team);
}

}  // namespace railguard
