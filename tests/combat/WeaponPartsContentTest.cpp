/*
 * Checks that a gun prototype written as JSON comes to life with its aiming and ejection parts
 * filled in. The test writes a casing and a gun that refers to it, loads the folder, instantiates
 * the gun and compares the fields and references of its components with the text. References to
 * objects must lead into the new instance, while the reference to the casing must lead to the
 * loaded prototype.
 */
#include <gtest/gtest.h>

#include <memory>

#include "combat/CarriageTargetFinder.h"
#include "combat/GunStateMachine.h"
#include "combat/MissileTargetFinder.h"
#include "combat/ModuleTargetFinder.h"
#include "combat/RailgunStateMachine.h"
#include "combat/SleeveExtractor.h"
#include "combat/TargetFinder.h"
#include "combat/Tower.h"
#include "platform/content/AssetDatabase.h"
#include "platform/content/Prototype.h"
#include "support/EngineFixture.h"
#include "support/TempContent.h"

namespace {

using WeaponPartsContentTest = testsupport::EngineFixture;

TEST_F(WeaponPartsContentTest, AGunPrototypeReadsItsAimingAndEjectionParts) {
    testsupport::TempContent content;
    content.Write("prototypes/Casing.json",
                  R"({"type": "Prototype", "root": {"name": "Casing",
                      "components": [{"type": "Sleeve", "lifetime": 0.5}]}})");
    // Paths start at the gun's root wherever the component sits: the extractor on Port still names
    // its own object as "Tower/Muzzle/Port". The components under Defence have no fields at all
    // and must load with a type alone.
    content.Write("prototypes/Gun.json", R"({"type": "Prototype", "root": {"name": "Gun",
      "components": [{"type": "ModuleTargetFinder", "basePoint": "Base"}, {"type": "RailgunStateMachine"}],
      "children": [
        {"name": "Base", "position": [0, 1, 0]},
        {"name": "Tower", "components": [{"type": "Tower", "muzzle": "Tower/Muzzle",
          "muzzleScope": {"min": -5, "max": 40}, "towerScopes": {"min": -90, "max": 90},
          "muzzleSpeed": 30, "towerSpeed": 60, "focusThreshold": 2}],
         "children": [{"name": "Muzzle", "children": [{"name": "Port",
           "components": [{"type": "SleeveExtractor", "source": "Tower/Muzzle/Port", "sleeve": "prototypes/Casing",
             "force": {"min": 3, "max": 5}, "delay": 0.2, "scatterRadius": 0.1, "scatterDistance": 2}]}]}]},
        {"name": "Defence", "components": [{"type": "MissileTargetFinder"}, {"type": "CarriageTargetFinder"},
                                          {"type": "TargetFinder"}, {"type": "GunStateMachine"}]}
      ]}})");
    auto assets = platform::AssetDatabase::Load(content.Root());
    ASSERT_TRUE(assets->Ok()) << assets->Errors().front().ToString();
    // Without a component type, Instantiate returns the root object of the new gun.
    platform::SceneObject& gun = assets->Get<platform::Prototype>("prototypes/Gun")->Instantiate(engine());

    auto* finder = gun.GetComponent<railguard::ModuleTargetFinder>();
    ASSERT_TRUE(finder && gun.GetComponent<railguard::RailgunStateMachine>());
    // Compared by address, so the reference must point to this instance's own child.
    EXPECT_EQ(finder->basePoint.Get(), gun.GetTransform().Find("Base"));

    auto* tower = gun.GetComponentInChildren<railguard::Tower>();
    ASSERT_TRUE(tower);
    EXPECT_EQ(tower->Muzzle(), gun.GetTransform().Find("Tower/Muzzle"));
    // The tower's values checked here differ from one another, so a number read into the wrong
    // field would show.
    EXPECT_FLOAT_EQ(tower->muzzleScope.max, 40.0f);
    EXPECT_FLOAT_EQ(tower->towerScopes.min, -90.0f);
    EXPECT_FLOAT_EQ(tower->muzzleSpeed, 30.0f);
    EXPECT_FLOAT_EQ(tower->towerSpeed, 60.0f);
    EXPECT_FLOAT_EQ(tower->focusThreshold, 2.0f);

    auto* extractor = gun.GetComponentInChildren<railguard::SleeveExtractor>();
    ASSERT_TRUE(extractor);
    EXPECT_EQ(extractor->source.Get(), gun.GetTransform().Find("Tower/Muzzle/Port"));
    // The casing is not instantiated with the gun: the field must hold the same prototype object
    // that the database returns for that path.
    EXPECT_EQ(extractor->sleeve.Get(), assets->Get<platform::Prototype>("prototypes/Casing"));
    EXPECT_EQ(extractor->force.max, 5);
    EXPECT_FLOAT_EQ(extractor->scatterDistance, 2.0f);

    platform::Transform* defence = gun.GetTransform().Find("Defence");
    // Stops the test if the child is absent, because the lines below go through the pointer.
    ASSERT_TRUE(defence);
    EXPECT_TRUE(defence->GetComponent<railguard::MissileTargetFinder>());
    EXPECT_TRUE(defence->GetComponent<railguard::CarriageTargetFinder>());
    EXPECT_TRUE(defence->GetComponent<railguard::GunStateMachine>());
}

}  // namespace
