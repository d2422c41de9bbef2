#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

// The records BulletWorld keeps for colliders, bodies and the Bullet objects built for them
// (internal to platform/physics). Every Bullet collision object carries its ObjectEntry as
// user pointer and every child shape its ColliderEntry.
namespace platform {

struct BulletWorld::ObjectEntry {
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btCollisionObject> object;  // a btRigidBody for bodies
    BodyEntry* body = nullptr;                  // the body this object moves with, if any
    std::vector<ColliderEntry*> children;       // by child index of the compound
    bool trigger = false;
};

struct BulletWorld::ColliderEntry {
    Collider* collider = nullptr;
    std::uint64_t id = 0;
    BulletWorld* world = nullptr;
    BodyEntry* body = nullptr;     // resolved owner; none when static
    ObjectEntry* owner = nullptr;  // the built world object holding the shape, if built
    int childIndex = 0;
    std::unique_ptr<btConvexShape> shape;
    glm::vec3 builtScale{1.0f};
    glm::mat4 seenMatrix{0.0f};               // the transform's matrix when the pose was last synced
    std::unique_ptr<ObjectEntry> standalone;  // static and trigger colliders
    std::vector<const Transform*> ancestry;   // the collider's transform and its parents, when last resolved
    bool badPoseLogged = false;
};

struct BulletWorld::BodyEntry {
    Rigidbody* rigidbody = nullptr;
    ObjectEntry object;
    std::unique_ptr<btEmptyShape> emptyShape;  // stands in while the body has no solid collider
    glm::mat4 writtenMatrix{0.0f};             // what the last write-back (or sync) left in the transform
    float tunnelingMotion = 0.0f;              // a step longer than this can carry the body through a surface
    bool badPoseLogged = false;

    btRigidBody* Bullet() const { return static_cast<btRigidBody*>(object.object.get()); }
    bool Built() const { return object.object != nullptr; }
    bool Dynamic() const { return !rigidbody->IsKinematic(); }
};

namespace BulletRecords {

using ColliderEntry = BulletWorld::ColliderEntry;
using ObjectEntry = BulletWorld::ObjectEntry;

inline ObjectEntry* EntryOf(const btCollisionObject* object) {
    return object ? static_cast<ObjectEntry*>(object->getUserPointer()) : nullptr;
}

inline ColliderEntry* ChildOf(const ObjectEntry* entry, int index) {
    if (!entry || entry->children.empty()) {
        return nullptr;
    }
    if (index < 0 || index >= static_cast<int>(entry->children.size())) {
        index = 0;
    }
    return entry->children[index];
}

inline int LayerOf(const ColliderEntry& entry) {
    return entry.collider->GetSceneObject().Layer();
}

}  // namespace BulletRecords

}  // namespace platform
