/*
 * Sets up the small scene the selector tests share. The constructor writes a mark prototype into a
 * temporary content folder, loads it, and gives it to a selector along with a camera. The selector
 * has its references before the step that starts it, and selection is opened only after that step.
 * Tests then add units and weapons, and read the visible result back through ShownMarks and
 * OutlineShown.
 */
#include "battle/BattleSelectorFixture.h"

#include <gtest/gtest.h>

#include "data/ValueData.h"
#include "platform/content/Prototype.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Outline.h"

namespace battletest {

BattleSelectorFixture::BattleSelectorFixture() {
    // The mark finds its parts by name, so a change to Ring or Dot has to be made in both places.
    // The tests also rely on the rest angle of 45 degrees and on the ring turning when lit.
    content.Write("prototypes/TargetMark.json", R"({"type": "Prototype", "root": {"name": "TargetMark",
      "components": [{"type": "TargetMark", "rotate": {"path": "Ring", "component": "Rotate"},
                      "defaultRotation": [0, 0, 45], "dot": "Dot"}],
      "children": [
        {"name": "Ring", "components": [{"type": "Rotate", "axis": [0, 0, 1], "speed": 90},
                                        {"type": "MeshRenderer", "primitive": "Cylinder"}]},
        {"name": "Dot", "components": [{"type": "MeshRenderer", "primitive": "Sphere"}]}]}})");
    assets = platform::AssetDatabase::Load(content.Root());
    if (!assets->Ok()) {
        // Recorded without leaving, since the ASSERT macros return from the function and cannot be
        // used in a constructor.
        ADD_FAILURE() << assets->Errors().front().ToString();
    }
    camera = &Make("Camera").AddComponent<platform::Camera>();
    selector = &Make("Selector").AddComponent<railguard::BattleSelector>();
    selector->camera = camera;
    selector->targetMarkPrototype = {"prototypes/TargetMark",
                                     assets->Get<platform::Prototype>("prototypes/TargetMark")};
    Step();
    selector->SetCanSelect(true);
}

railguard::Unit& BattleSelectorFixture::MakeUnit(const std::string& name, railguard::Team team,
                                                 glm::vec3 position, float health) {
    platform::SceneObject& part = Make(name);
    platform::SceneObject& body = Make("Body", &part);
    platform::SceneObject& aim = Make("Aim", &body);
    // Only the aim point is moved; the part and body stay where they were made. Moving the part by
    // 4 along x therefore moves the target point by 4 as well.
    aim.GetTransform().SetPosition(position);
    auto& unit = body.AddComponent<railguard::Unit>();
    unit.targetPoint = &aim.GetTransform();
    // Health is counted out of 100, and 0 gives a unit that is dead from the start.
    unit.Init(team, std::make_shared<railguard::ValueData>(health, 100.0f));
    return unit;
}

railguard::TargetFinder& BattleSelectorFixture::MakeWeapon(const std::string& name, railguard::Team team,
                                                           float range, glm::vec3 position) {
    // Built switched off, as a prototype clone is, so the finder is created with its outline.
    platform::SceneObject& gun = Make(name);
    gun.SetActive(false);
    gun.GetTransform().SetPosition(position);
    platform::SceneObject& turret = Make("Turret", &gun);
    auto& finder = gun.AddComponent<railguard::TargetFinder>();
    finder.outline = &turret.AddComponent<platform::Outline>();
    finder.Init(team, range);
    auto& unit = gun.AddComponent<railguard::Unit>();
    // The turret hangs on the gun without an offset, so the weapon's own unit is aimed at where
    // the gun stands.
    unit.targetPoint = &turret.GetTransform();
    unit.Init(team, std::make_shared<railguard::ValueData>(100.0f, 100.0f));
    gun.SetActive(true);
    return finder;
}

int BattleSelectorFixture::ShownMarks() {
    int shown = 0;
    // A mark hangs on the train part it belongs to, so every root is searched. Marks resting in
    // the pool are switched off and do not count.
    for (platform::SceneObject* root : engine().Roots()) {
        shown += static_cast<int>(root->GetComponentsInChildren<railguard::TargetMark>().size());
    }
    return shown;
}

bool BattleSelectorFixture::OutlineShown(const railguard::TargetFinder& finder) const {
    // A finder without an outline counts as not shown.
    return finder.outline && finder.outline->Enabled();
}

}  // namespace battletest
