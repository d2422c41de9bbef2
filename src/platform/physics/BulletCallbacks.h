/*
 * Brings the engine's filtering into Bullet at three points: the broad phase, pairs of child
 * shapes, and queries. PairFilter drops whole objects and ChildPairCollides then decides per
 * collider; the ray and sweep callbacks work in the same two stages through needsCollision and
 * addSingleResult. Engine data is found through user pointers, so these must be set before an
 * object takes part.
 */
#pragma once

#include <btBulletDynamicsCommon.h>

#include "platform/physics/BulletRecords.h"
#include "platform/physics/PhysicsLayers.h"

// Bullet callbacks that apply the engine's rules (internal to platform/physics): which world
// objects may pair, the layer matrix per child shape, and the filters of ray casts and sweeps.
namespace platform::BulletCallbacks {

using BulletRecords::ChildOf;
using BulletRecords::ColliderEntry;
using BulletRecords::EntryOf;
using BulletRecords::LayerOf;
using BulletRecords::ObjectEntry;

// Pairs of world objects worth testing: never two parts of one body, never two triggers,
// never two static solids, never an empty body.
class PairFilter final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const ObjectEntry* a = EntryOf(static_cast<btCollisionObject*>(p0->m_clientObject));
        const ObjectEntry* b = EntryOf(static_cast<btCollisionObject*>(p1->m_clientObject));
        if (!a || !b || a->children.empty() || b->children.empty()) {
            return false;
        }
        // A trigger riding a body is a world object of its own but shares the body's record, which
        // keeps it from touching its own carrier.
        if (a->body && a->body == b->body) {
            return false;
        }
        if (a->trigger && b->trigger) {
            return false;
        }
        if (!a->body && !b->body && !a->trigger && !b->trigger) {
            return false;
        }
        // With one child on each side the layers settle the pair here. Compounds with more
        // children may mix layers, so they pass and ChildPairCollides decides.
        if (a->children.size() == 1 && b->children.size() == 1) {
            const ColliderEntry& ca = *a->children[0];
            return ca.world->LayersCollide(LayerOf(ca), LayerOf(*b->children[0]));
        }
        return true;
    }
};

// Every world object is a compound, so this sees each pair of child shapes and applies the
// layer matrix per collider.
inline bool ChildPairCollides(const btCollisionShape* s0, const btCollisionShape* s1) {
    const auto* a = static_cast<const ColliderEntry*>(s0->getUserPointer());
    const auto* b = static_cast<const ColliderEntry*>(s1->getUserPointer());
    // A whole compound carries no user pointer; such a pair is let through, and its children are
    // tested in turn.
    if (!a || !b) {
        return true;
    }
    return a->world->LayersCollide(LayerOf(*a), LayerOf(*b));
}

// Keeps the closest accepted hit. Bullet looks for hits nearer than m_closestHitFraction, which
// starts at 1, the full length of the ray.
class RayCallback final : public btCollisionWorld::RayResultCallback {
public:
    RayCallback(int mask, bool hitTriggers) : mask_(mask), hitTriggers_(hitTriggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ObjectEntry* entry = EntryOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
        return entry && !entry->children.empty() && (hitTriggers_ || !entry->trigger);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // Bullet puts the index of a compound's child into m_triangleIndex; without shape info the
        // first child is taken.
        const int index = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : 0;
        ColliderEntry* child = ChildOf(EntryOf(result.m_collisionObject), index);
        if (!child || !PhysicsLayers::InMask(LayerOf(*child), mask_) ||
            (!hitTriggers_ && child->collider->IsTrigger())) {
            // Returning the old fraction leaves the ray as long as it was, so a skipped collider
            // does not hide one behind it.
            return m_closestHitFraction;
        }
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        hit = child;
        normal = normalInWorldSpace
                     ? result.m_hitNormalLocal
                     : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        return result.m_hitFraction;
    }

    ColliderEntry* hit = nullptr;
    btVector3 normal;

private:
    int mask_;
    bool hitTriggers_;
};

// Finds the first solid that one child shape of a moving body would strike, leaving out that
// body's own parts.
class SweepCallback final : public btCollisionWorld::ClosestConvexResultCallback {
public:
    SweepCallback(const ColliderEntry& caster, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), caster_(caster) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ObjectEntry* entry = EntryOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
        return entry && !entry->children.empty() && !entry->trigger && entry->body != caster_.body;
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const int index = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : 0;
        ColliderEntry* child = ChildOf(EntryOf(result.m_hitCollisionObject), index);
        if (!child || child->collider->IsTrigger() ||
            !caster_.world->LayersCollide(LayerOf(caster_), LayerOf(*child))) {
            return m_closestHitFraction;
        }
        // The base class records fraction, point and normal; the child has to be kept here.
        hit = child;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    ColliderEntry* hit = nullptr;

private:
    const ColliderEntry& caster_;
};

}  // namespace platform::BulletCallbacks
