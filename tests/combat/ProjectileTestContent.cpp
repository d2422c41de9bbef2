/*
 * Writes the prototypes as JSON into a folder of their own, then loads that folder as an asset
 * database for tests to instantiate from. The files must exist before the load.
 */
#include "combat/ProjectileTestContent.h"

#include <gtest/gtest.h>

namespace combattest {

ProjectileTestContent::ProjectileTestContent() {
    folder_.Write("prototypes/Spark.json", R"({"type": "Prototype", "root": {"name": "Spark"}})");
    folder_.Write("prototypes/Bullet.json", R"({"type": "Prototype", "root": {"name": "Bullet",
      "tag": "DamageDealer",
      "components": [
        {"type": "BoxCollider", "size": [0.2, 0.2, 0.2]},
        {"type": "Rigidbody", "useGravity": false},
        {"type": "TrailRenderer", "time": 1, "minVertexDistance": 0.01},
        {"type": "Bullet", "lifetime": 2, "collisionVFX": "prototypes/Spark",
         "trailRenderers": [{"path": "", "component": "TrailRenderer"}]}
      ]}})");
    folder_.Write("prototypes/Casing.json", R"({"type": "Prototype", "root": {"name": "Casing",
      "components": [{"type": "Rigidbody", "useGravity": false}, {"type": "Sleeve", "lifetime": 0.5}]}})");
    assets_ = platform::AssetDatabase::Load(folder_.Root());
    // Added as a non-fatal failure because gtest's ASSERT macros cannot be used in a constructor;
    // the message shows just the first error.
    if (!assets_->Ok()) {
        ADD_FAILURE() << assets_->Errors().front().ToString();
    }
}

}  // namespace combattest
