#include "data/ModuleTemplates.h"

#include "data/CargoData.h"
#include "data/CargoTemplateData.h"
#include "data/ModuleDataKinds.h"
#include "platform/content/FieldReader.h"

namespace railguard {

namespace {
using platform::PolymorphicRegistration;
const PolymorphicRegistration<PlugableTemplateData, CannonModuleTemplate> kCannon("CannonModuleTemplate");
const PolymorphicRegistration<PlugableTemplateData, AutoCannonModuleTemplate> kAutoCannon(
    "AutoCannonModuleTemplate");
const PolymorphicRegistration<PlugableTemplateData, MortarModuleTemplate> kMortar("MortarModuleTemplate");
const PolymorphicRegistration<PlugableTemplateData, RocketLauncherModuleTemplate> kRocketLauncher(
    "RocketLauncherModuleTemplate");
const PolymorphicRegistration<PlugableTemplateData, RailgunModuleTemplate> kRailgun("RailgunModuleTemplate");
const PolymorphicRegistration<PlugableTemplateData, MissilePODModuleTemplate> kMissilePod(
    "MissilePODModuleTemplate");
const PolymorphicRegistration<PlugableTemplateData, RocketBarragePODModuleTemplate> kRocketBarragePod(
    "RocketBarragePODModuleTemplate");
const PolymorphicRegistration<PlugableTemplateData, AntiMissileModuleTemplate> kAntiMissile(
    "AntiMissileModuleTemplate");
const PolymorphicRegistration<PlugableTemplateData, JammerTemplate> kJammer("JammerTemplate");
const PolymorphicRegistration<PlugableTemplateData, ContainerCargoTemplate> kContainer(
    "ContainerCargoTemplate");
}  // namespace

std::shared_ptr<IPlugable> CannonModuleTemplate::GetData(Team team) const {
    return std::make_shared<CannonModuleData>(*this, team);
}
std::shared_ptr<IPlugable> AutoCannonModuleTemplate::GetData(Team team) const {
    return std::make_shared<AutoCannonModuleData>(*this, team);
}
std::shared_ptr<IPlugable> MortarModuleTemplate::GetData(Team team) const {
    return std::make_shared<MortarModuleData>(*this, team);
}
std::shared_ptr<IPlugable> RocketLauncherModuleTemplate::GetData(Team team) const {
    return std::make_shared<RocketLauncherModuleData>(*this, team);
}
std::shared_ptr<IPlugable> RailgunModuleTemplate::GetData(Team team) const {
    return std::make_shared<RailgunModuleData>(*this, team);
}
std::shared_ptr<IPlugable> MissilePODModuleTemplate::GetData(Team team) const {
    return std::make_shared<MissilePODModuleData>(*this, team);
}
std::shared_ptr<IPlugable> RocketBarragePODModuleTemplate::GetData(Team team) const {
    return std::make_shared<RocketBarragePODModuleData>(*this, team);
}
std::shared_ptr<IPlugable> AntiMissileModuleTemplate::GetData(Team team) const {
    return std::make_shared<AntiMissileModuleData>(*this, team);
}
std::shared_ptr<IPlugable> JammerTemplate::GetData(Team team) const {
    return std::make_shared<JammerModuleData>(*this, team);
}
std::shared_ptr<IPlugable> ContainerCargoTemplate::GetData(Team team) const {
    return std::make_shared<ContainerCargoData>(*this, team);
}

}  // namespace railguard
