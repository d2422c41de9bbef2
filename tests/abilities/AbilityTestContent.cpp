/*
 * Writes a small set of JSON prototypes into a temporary content folder, loads them as one asset
 * database, and builds the engine objects the ability tests share. Prototypes refer to one another
 * by path and to their own parts by child name, so renaming a file or child breaks the references
 * that spell it. The content is loaded while the fixture is constructed, before SetUp adds
 * gravity, a generator and 100 energy. The unit builders then supply targets, and Arm connects a
 * handler to that shared energy.
 */
#include "abilities/AbilityTestContent.h"

#include <gtest/gtest.h>

#include "assembly/Carriage.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace abilitiestest {

namespace {

// One cannon of a barrage flank: a cannon `name` at `x` facing `yaw`, its line beside it.
std::string BarrageGun(const std::string& name, float x, float yaw) {
    // Returns two sibling objects joined by a comma, without brackets, so the text is only valid
    // inside a children array. The shot source is spelled from the prototype's root, as in
    // "Left0/Muzzle", and the muzzle sits 0.5 ahead of the cannon on its local z, so it turns with
    // the yaw.
    return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) +
           R"(, 1, 0], "rotation": [0, )" + std::to_string(yaw) +
           R"(, 0], "components": [{"type": "Cannon", "projectile": "prototypes/Shell",
             "gunBarrel": {"gunBarrels": [{"shotSource": ")" +
           name + R"(/Muzzle"}]}}],
           "children": [{"name": "Muzzle", "position": [0, 0, 0.5]}]}, {"name": ")" +
           name + R"(Line", "components": [{"type": "LineRenderer"}]})";
}

}  // namespace

// Writes each prototype first and loads the folder last, so the references between them can be
// resolved whatever the order of the writes. References leave out the .json ending:
// "prototypes/Shell" names the file Shell.json.
AbilityTestContent::AbilityTestContent() {
    folder_.Write("prototypes/Boom.json", R"({"type": "Prototype", "root": {"name": "Boom"}})");
    folder_.Write("prototypes/Shell.json", R"({"type": "Prototype", "root": {"name": "Shell",
      "tag": "DamageDealer",
      "components": [
        {"type": "BoxCollider", "size": [0.2, 0.2, 0.2]},
        {"type": "Rigidbody", "useGravity": false},
        {"type": "Bullet", "lifetime": 5}
      ]}})");
    // The trail renderer sits on the bomb's root, while the light and the plug are children found
    // by name. The plug's particle system does not play on awake, so if a test sees it playing,
    // something started it.
    folder_.Write("prototypes/Bomb.json", R"({"type": "Prototype", "root": {"name": "Bomb",
      "components": [
        {"type": "BoxCollider", "size": [0.3, 0.3, 0.3]},
        {"type": "Rigidbody", "useGravity": false},
        {"type": "TrailRenderer", "time": 1, "minVertexDistance": 0.01},
        {"type": "StickyBomb", "explosionEffect": "prototypes/Boom", "activatedLight": "Light",
         "plugVFX": {"path": "Plug", "component": "ParticleSystem"},
         "trailRenderers": [{"path": "", "component": "TrailRenderer"}]}
      ],
      "children": [
        {"name": "Light"},
        {"name": "Plug", "components": [{"type": "ParticleSystem", "playOnAwake": false}]}
      ]}})");
    folder_.Write("prototypes/Rocket.json", R"({"type": "Prototype", "root": {"name": "Rocket",
      "tag": "DamageDealer",
      "components": [
        {"type": "BoxCollider", "size": [0.2, 0.2, 0.2]},
        {"type": "Rigidbody", "useGravity": false},
        {"type": "Rocket", "lifetime": 3}
      ]}})");
    // The box collider is on the Hull child, not on the root that holds the body, and the missile
    // reaches it through its colliders list. Hull must therefore keep its name in both places.
    folder_.Write("prototypes/Missile.json", R"({"type": "Prototype", "root": {"name": "Missile",
      "tag": "DamageDealer",
      "components": [
        {"type": "Rigidbody", "useGravity": true},
        {"type": "HomingMissile", "launchTime": 0.5, "launchForce": 6, "acceleration": 20,
         "speed": 15, "rotationSpeed": 90, "flyUpTime": 1,
         "colliders": [{"path": "Hull", "component": "BoxCollider"}]}
      ],
      "children": [{"name": "Hull", "components": [{"type": "BoxCollider", "size": [0.3, 0.3, 0.3]}]}]}})");
    // The barrage carriage. Its damage range has equal ends, so a shell deals exactly 4, and its
    // shoot data gives the 0.1 second delay and 1 second interval that tests turn into frame
    // counts. The guns of a flank stand at x -1 and 1, with yaw -90 on the left and 90 on the
    // right. Each gun name appears in the launcher's side list and again in the BarrageGun calls,
    // and the two must agree.
    folder_.Write("prototypes/BarrageCar.json", R"({"type": "Prototype", "root": {"name": "BarrageCar",
      "components": [
        {"type": "Unit"},
        {"type": "Carriage", "unit": {"path": "", "component": "Unit"}},
        {"type": "AbilityHandler"},
        {"type": "CannonBarrageLauncher",
         "leftSide": {"cannons": [
           {"cannon": {"path": "Left0", "component": "Cannon"},
            "line": {"path": "Left0Line", "component": "LineRenderer"}},
           {"cannon": {"path": "Left1", "component": "Cannon"},
            "line": {"path": "Left1Line", "component": "LineRenderer"}}]},
         "rightSide": {"cannons": [
           {"cannon": {"path": "Right0", "component": "Cannon"},
            "line": {"path": "Right0Line", "component": "LineRenderer"}},
           {"cannon": {"path": "Right1", "component": "Cannon"},
            "line": {"path": "Right1Line", "component": "LineRenderer"}}]}},
        {"type": "CannonBarrageAbility",
         "abilityHandler": {"path": "", "component": "AbilityHandler"},
         "launcher": {"path": "", "component": "CannonBarrageLauncher"},
         "damage": {"damageRange": {"min": 4, "max": 4}},
         "shootData": {"shotDelay": 0.1, "shotInterval": 1, "shotDistance": 100},
         "data": {"cooldown": 2, "battleEnergyRequirement": 30}}
      ],
      "children": [)" + BarrageGun("Left0", -1, -90) +
                                                    ", " + BarrageGun("Left1", 1, -90) + ", " +
                                                    BarrageGun("Right0", -1, 90) + ", " +
                                                    BarrageGun("Right1", 1, 90) + R"(]}})");
    // The launch points are 2 units out on either side and yawed outward like the barrage guns.
    // The fixed damage of 25, cost of 20 and cooldown of 3 seconds let tests expect exact numbers.
    folder_.Write("prototypes/BombCar.json", R"({"type": "Prototype", "root": {"name": "BombCar",
      "components": [
        {"type": "Unit"},
        {"type": "Carriage", "unit": {"path": "", "component": "Unit"}},
        {"type": "AbilityHandler"},
        {"type": "StickyBombLauncher", "bombPrototype": "prototypes/Bomb", "bombSpeed": 20,
         "launchPosition": [
           {"transform": "Left", "line": {"path": "LeftLine", "component": "LineRenderer"}},
           {"transform": "Right", "line": {"path": "RightLine", "component": "LineRenderer"}}]},
        {"type": "StickyBombAbility",
         "abilityHandler": {"path": "", "component": "AbilityHandler"},
         "launcher": {"path": "", "component": "StickyBombLauncher"},
         "damage": {"damageRange": {"min": 25, "max": 25}},
         "data": {"cooldown": 3, "battleEnergyRequirement": 20}}
      ],
      "children": [
        {"name": "Left", "position": [-2, 1, 0], "rotation": [0, -90, 0]},
        {"name": "LeftLine", "components": [{"type": "LineRenderer"}]},
        {"name": "Right", "position": [2, 1, 0], "rotation": [0, 90, 0]},
        {"name": "RightLine", "components": [{"type": "LineRenderer"}]}
      ]}})");
    // The Launch child is both the launch position and the holder of the launch effect, which
    // neither loops nor plays on awake. Unlike the two carriages, the pod has no data block here,
    // so this prototype sets no cooldown or cost.
    folder_.Write("prototypes/MissilePod.json", R"({"type": "Prototype", "root": {"name": "MissilePod",
      "components": [
        {"type": "Unit"},
        {"type": "AbilityHandler"},
        {"type": "MissilePODTargetFinder"},
        {"type": "MissilePOD", "missilePrototype": "prototypes/Missile", "launchPosition": "Launch",
         "launchVFX": [{"path": "Launch", "component": "ParticleSystem"}]},
        {"type": "MissilePODModule", "unit": {"path": "", "component": "Unit"},
         "pod": {"path": "", "component": "MissilePOD"},
         "abilityHandler": {"path": "", "component": "AbilityHandler"},
         "targetFinder": {"path": "", "component": "MissilePODTargetFinder"}}
      ],
      "children": [{"name": "Launch", "position": [0, 1, 0],
                    "components": [{"type": "ParticleSystem", "playOnAwake": false, "looping": false}]}]}})");
    std::string launchers;
    // Builds the children text for the rocket pod, with the comma placed before each launcher but
    // the first. For i = 2 it yields Launcher2 at x 2 and height 1, firing from "Launcher2/Rail".
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        launchers += std::string(i ? ", " : "") + R"({"name": "Launcher)" + n + R"(", "position": [)" + n +
                     R"(, 1, 0], "components": [{"type": "RocketLauncher", "projectile": "prototypes/Rocket",
           "gunBarrel": {"firingBehaviour": "Simultaneously", "gunBarrels": [{"shotSource": "Launcher)" +
                     n + R"(/Rail"}]}}], "children": [{"name": "Rail"}]})";
    }
    // The pod lists its launchers by hand, so this list and the loop above must change together: a
    // launcher built but not listed would stay out of the pod's references.
    folder_.Write("prototypes/RocketPod.json", R"({"type": "Prototype", "root": {"name": "RocketPod",
      "components": [
        {"type": "Unit"},
        {"type": "AbilityHandler"},
        {"type": "RocketBarrageTargetFinder"},
        {"type": "RocketBarragePOD", "rocketLauncers": [
          {"path": "Launcher0", "component": "RocketLauncher"},
          {"path": "Launcher1", "component": "RocketLauncher"},
          {"path": "Launcher2", "component": "RocketLauncher"}]},
        {"type": "RocketBarragePODModule", "unit": {"path": "", "component": "Unit"},
         "pod": {"path": "", "component": "RocketBarragePOD"},
         "abilityHandler": {"path": "", "component": "AbilityHandler"},
         "targetFinder": {"path": "", "component": "RocketBarrageTargetFinder"}}
      ],
      "children": [)" + launchers + R"(]}})");
    // The jammer turns its Dish child through a Rotate component, so tests can look at that child
    // separately from the jammer's root.
    folder_.Write("prototypes/Jammer.json", R"({"type": "Prototype", "root": {"name": "Jammer",
      "components": [
        {"type": "Unit"},
        {"type": "Jammer", "rotate": {"path": "Dish", "component": "Rotate"}},
        {"type": "JammerModule", "unit": {"path": "", "component": "Unit"},
         "jammer": {"path": "", "component": "Jammer"}}
      ],
      "children": [{"name": "Dish", "components": [{"type": "Rotate", "speed": 90}]}]}})");
    assets_ = platform::AssetDatabase::Load(folder_.Root());
    // A constructor cannot use googletest's fatal assertions, so a load error is recorded as a
    // plain failure and construction goes on. Just the first error is printed; a test that then
    // fails in Get may be failing because of it.
    if (!assets_->Ok()) {
        ADD_FAILURE() << assets_->Errors().front().ToString();
    }
}

void AbilityFixture::SetUp() {
    // A gravity of 10 keeps ballistic expectations easy to compute; the launch speed expected in
    // the barrage test depends on it.
    engine().Global<platform::PhysicsWorld>().SetGravity({0, -10, 0});
    generator = &Make("Locomotive").AddComponent<railguard::EnergyGenerator>();
    energy = std::make_shared<railguard::ValueData>(100.0f, 100.0f);
    generator->Init(energy, 0.0f);
}

// Health is both the current value and the maximum, so the unit starts undamaged. The body is made
// kinematic so that gravity and impacts do not move the target, and the unit's own transform
// serves as its target point, which puts the aim at the centre of the box.
railguard::Unit& AbilityFixture::MakeUnit(glm::vec3 position, railguard::Team team, float health,
                                          glm::vec3 size, const std::string& name) {
    platform::SceneObject& object = Make(name);
    object.GetTransform().SetPosition(position);
    object.AddComponent<platform::Rigidbody>().SetKinematic(true);
    object.AddComponent<platform::BoxCollider>().SetSize(size);
    auto& unit = object.AddComponent<railguard::Unit>();
    unit.targetPoint = &object.GetTransform();
    unit.Init(team, std::make_shared<railguard::ValueData>(health, health));
    return unit;
}

// Makes a 3 unit cube, larger than the default target. The carriage component is added without
// Init, so it has no CarriageData; code that needs the data wants a carriage from the barrage
// prototype instead.
railguard::Unit& AbilityFixture::MakeCarriageUnit(glm::vec3 position, railguard::Team team, float health) {
    railguard::Unit& unit = MakeUnit(position, team, health, {3, 3, 3}, "Carriage");
    unit.GetSceneObject().AddComponent<railguard::Carriage>();
    return unit;
}

// Both calls are needed, as a handler refuses without a generator and outside a fight. The
// ability's data and action are not set here; they must come from the prototype or the test.
void AbilityFixture::Arm(railguard::AbilityHandler& handler) {
    handler.SetEnergyGenerator(generator);
    handler.SetIsActive(true);
}

int AbilityFixture::CountRoots(const std::string& name) {
    int count = 0;
    for (platform::SceneObject* root : engine().Roots()) {
        // Counts just top-level objects that are switched on themselves, so one parented under
        // another object is missed.
        count += root->Name() == name && root->ActiveSelf() ? 1 : 0;
    }
    return count;
}

}  // namespace abilitiestest
