/*
 * Supplies the content and scene helpers shared by the missile and rocket tests. The constructor
 * writes prototypes into a temporary folder and loads them as one database; the fixture then sets
 * gravity, builds targets and counts root objects by name. Timings and speeds in the JSON are
 * figures that the tests calculate with, so a change here shifts their expected values.
 */
#include "combat/MissileTestContent.h"

#include <gtest/gtest.h>

#include "data/ValueData.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace combattest {

MissileTestContent::MissileTestContent() {
    folder_.Write("prototypes/Boom.json", R"({"type": "Prototype", "root": {"name": "Boom"}})");
    // Boom is named here by path and Smoke by its place among the children, so renaming either
    // means changing the reference too.
    folder_.Write("prototypes/Rocket.json", R"({"type": "Prototype", "root": {"name": "Rocket",
      "tag": "DamageDealer",
      "components": [
        {"type": "BoxCollider", "size": [0.2, 0.2, 0.2]},
        {"type": "Rigidbody", "useGravity": false},
        {"type": "Rocket", "lifetime": 3, "collisionVFX": "prototypes/Boom",
         "trailRenderers": [{"path": "Smoke", "component": "ParticleSystem"}]}
      ],
      "children": [{"name": "Smoke", "components": [{"type": "ParticleSystem", "rateOverTime": 50}]}]}})");
    // The rails sit at x = -1 and x = 1, so a rocket's starting side tells which one fired it.
    // Only Rail0 has a muzzle flash.
    folder_.Write("prototypes/Launcher.json", R"({"type": "Prototype", "root": {"name": "Launcher",
      "components": [
        {"type": "RocketLauncher", "projectile": "prototypes/Rocket",
         "gunBarrel": {"firingBehaviour": "Alternately", "gunBarrels": [
           {"shotSource": "Rail0", "muzzleFlashVFX": {"path": "Rail0", "component": "ParticleSystem"}},
           {"shotSource": "Rail1"}]}}
      ],
      "children": [
        {"name": "Rail0", "position": [-1, 0, 0],
         "components": [{"type": "ParticleSystem", "playOnAwake": false, "looping": false}]},
        {"name": "Rail1", "position": [1, 0, 0]}
      ]}})");
    // Gravity is on, so the throw of the launch stage slows and falls back. Fire and Smoke do not
    // play on awake; if they did, a test could not tell that the missile had started them.
    folder_.Write("prototypes/Missile.json", R"({"type": "Prototype", "root": {"name": "Missile",
      "tag": "DamageDealer",
      "components": [
        {"type": "Rigidbody", "useGravity": true},
        {"type": "HomingMissile", "launchTime": 0.5, "launchForce": 6, "acceleration": 20,
         "speed": 15, "rotationSpeed": 90, "flyUpTime": 1,
         "colliders": [{"path": "Hull", "component": "BoxCollider"}],
         "fireEffect": {"path": "Fire", "component": "ParticleSystem"},
         "smokeEffect": {"path": "Smoke", "component": "ParticleSystem"},
         "explosionEffect": "prototypes/Boom"}
      ],
      "children": [
        {"name": "Hull", "components": [{"type": "BoxCollider", "size": [0.3, 0.3, 0.3]}]},
        {"name": "Fire", "components": [{"type": "ParticleSystem", "playOnAwake": false}]},
        {"name": "Smoke", "components": [{"type": "ParticleSystem", "playOnAwake": false}]}
      ]}})");
    // Loading comes after the last write, since the prototypes refer to one another.
    assets_ = platform::AssetDatabase::Load(folder_.Root());
    if (!assets_->Ok()) {
        // A constructor cannot use the ASSERT macros, which return from the function, so the
        // failure is only recorded.
        ADD_FAILURE() << assets_->Errors().front().ToString();
    }
}

void MissileFixture::SetUp() {
    // A gravity of 10 keeps the sums simple: 0.2 units/s are lost per 0.02 s tick.
    engine().Global<platform::PhysicsWorld>().SetGravity({0, -10, 0});
}

railguard::Unit& MissileFixture::MakeUnit(glm::vec3 position, railguard::Team team, float health,
                                          glm::vec3 size) {
    platform::SceneObject& object = Make("Unit");
    object.GetTransform().SetPosition(position);
    // Being kinematic, the unit stays where it is put instead of falling.
    object.AddComponent<platform::Rigidbody>().SetKinematic(true);
    object.AddComponent<platform::BoxCollider>().SetSize(size);
    auto& unit = object.AddComponent<railguard::Unit>();
    unit.targetPoint = &object.GetTransform();
    unit.Init(team, std::make_shared<railguard::ValueData>(health, health));
    return unit;
}

int MissileFixture::CountRoots(std::string_view name) {
    int count = 0;
    for (platform::SceneObject* root : engine().Roots()) {
        // Children are not counted, only objects without a parent.
        count += root->Name() == name ? 1 : 0;
    }
    return count;
}

}  // namespace combattest
