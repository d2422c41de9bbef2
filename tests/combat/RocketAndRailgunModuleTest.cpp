/*
 * Checks that initialising a rocket launcher or railgun module passes team, range and shoot data
 * on to its parts, and that a launcher module without health comes up as a wreck. Assemble builds
 * a module object in code, MakeTemplate builds the matching data, and Init joins the two. The
 * parts have to be wired before Init, which hands the data on to them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "combat/GunStateMachine.h"
#include "combat/MissileTestContent.h"
#include "combat/RailgunModule.h"
#include "combat/RailgunStateMachine.h"
#include "combat/RocketLauncherModule.h"
#include "combat/Targets.h"
#include "data/ModuleTemplates.h"
#include "data/ValueData.h"

using railguard::Team;

namespace {

// A module object with every part its module wires, on the object itself.
template <class Module, class Gun, class Machine>
Module& Assemble(platform::SceneObject& object) {
    auto& module = object.AddComponent<Module>();
    module.unit = &object.AddComponent<railguard::Unit>();
    module.unit->targetPoint = &object.GetTransform();
    module.gun = &object.AddComponent<Gun>();
    module.tower = &object.AddComponent<railguard::Tower>();
    module.targetFinder = &object.AddComponent<railguard::TargetFinder>();
    module.stateMachine = &object.AddComponent<Machine>();
    return module;
}

template <class Template>
std::shared_ptr<Template> MakeTemplate(float health) {
    // Builds a template with a range of 42 and the given health out of 100. One helper serves both
    // module kinds because the shoot data type is deduced from the template's own accessor.
    auto templateData = std::make_shared<Template>();
    // The accessor call sits inside decltype and is never run, so the unset pointer does no harm.
    // Stripping const and the reference leaves a plain type whose fields SetField can still write.
    auto shootData = std::make_shared<typename std::remove_cvref_t<decltype(*templateData->ShootData())>>();
    combattest::SetField(*shootData, "range", 42.0f);
    combattest::SetField(*templateData, "shootData",
                         std::shared_ptr<const typename decltype(shootData)::element_type>(shootData));
    combattest::SetField(*templateData, "healthData", railguard::ValueData(health, 100.0f));
    return templateData;
}

bool Listed(railguard::Unit& unit) {
    // The list holds ITargetable pointers, so the search goes by identity: another unit with equal
    // values does not count.
    const auto& targets = railguard::Targets::CurrentTargets();
    return std::find(targets.begin(), targets.end(), &unit) != targets.end();
}

class RocketAndRailgunModuleTest : public combattest::MissileFixture {};

TEST_F(RocketAndRailgunModuleTest, ARocketLauncherModuleWiresItsPartsAndStartsAsAWreckWithoutHealth) {
    struct Case {
        float health;
        bool wreck;
    };
    // Both passes share one scene and the first module stays in it, so the checks look at this
    // pass's own unit and parts, not at the size of the target list.
    for (const Case c : {Case{100.0f, false}, Case{0.0f, true}}) {
        auto& module =
            Assemble<railguard::RocketLauncherModule, railguard::RocketLauncher, railguard::GunStateMachine>(
                Make("RocketLauncherModule"));
        auto templateData = MakeTemplate<railguard::RocketLauncherModuleTemplate>(c.health);
        // GetData returns a more general pointer; the cast yields null if the template made data
        // of another kind.
        auto data =
            std::dynamic_pointer_cast<railguard::RocketLauncherModuleData>(templateData->GetData(Team(2)));
        module.Init(data);

        EXPECT_EQ(module.gun->Team(), Team(2)) << c.health;
        // Compares pointers, so the gun must hold the template's own object and not an equal copy.
        EXPECT_EQ(module.gun->ShootData(), templateData->ShootData());
        EXPECT_EQ(module.unit->Team(), Team(2));
        EXPECT_FLOAT_EQ(module.targetFinder->Range(), 42.0f);
        EXPECT_EQ(module.targetFinder->Team(), Team(2));
        ASSERT_NE(module.stateMachine->StateMachine(), nullptr) << "the machine is made, not run";
        // With 100 health the unit is listed and its parts run; with 0 it is not listed, and gun,
        // tower and finder are all off.
        EXPECT_EQ(Listed(*module.unit), !c.wreck);
        EXPECT_EQ(module.gun->Enabled(), !c.wreck);
        EXPECT_EQ(module.tower->Enabled(), !c.wreck);
        EXPECT_EQ(module.targetFinder->Enabled(), !c.wreck);
    }
}

TEST_F(RocketAndRailgunModuleTest, ARailgunModuleHandsItsRailgunTheTemplatesShootData) {
    auto& module = Assemble<railguard::RailgunModule, railguard::Railgun, railguard::RailgunStateMachine>(
        Make("RailgunModule"));
    auto templateData = MakeTemplate<railguard::RailgunModuleTemplate>(100.0f);
    auto data = std::dynamic_pointer_cast<railguard::RailgunModuleData>(templateData->GetData(Team(1)));
    // Full health here, so the unit is expected among the targets; the wreck case is checked for
    // the launcher only.
    module.Init(data);
    EXPECT_EQ(module.gun->ShootData(), templateData->ShootData());
    EXPECT_FLOAT_EQ(module.targetFinder->Range(), 42.0f);
    EXPECT_TRUE(Listed(*module.unit));
}

}  // namespace
