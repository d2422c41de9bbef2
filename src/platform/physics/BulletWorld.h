#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Ref.h"
#include "platform/physics/Contact.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/RaycastHit.h"

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btConstraintSolver;
class btDiscreteDynamicsWorld;
class btOverlapFilterCallback;

namespace platform {

class Collider;
class PhysicsWorld;
class Rigidbody;

// The Bullet side of the PhysicsWorld (internal to platform/physics; game code never sees
// Bullet). Each collider that is switched on has a record; solid colliders of a body are the
// children of that body's compound shape, every other collider (static or trigger) is a world
// object of its own. Records are built lazily at the next sync, so switching many things on
// and off in one frame costs one build.
class BulletWorld {
public:
    // A pair of colliders that began touching (or overlapping, for triggers) in the last step.
    // `first` joined the world before `second`; each side's points are seen from that side.
    struct PairEvent {
        Ref<Collider> first;
        Ref<Collider> second;
        std::uint64_t firstId = 0;
        std::uint64_t secondId = 0;
        bool trigger = false;
        std::vector<ContactPoint> firstPoints;
        std::vector<ContactPoint> secondPoints;
    };

    explicit BulletWorld(const PhysicsWorld& owner);
    ~BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    void SetGravity(glm::vec3 gravity);

    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);

    // One fixed step: sync from the scene, sweep continuous bodies, simulate, write dynamic
    // bodies back, find the pairs that began (TakeBegins(), ordered by the colliders' ids).
    void Step(float dt);
    // Swaps them into `into` and returns how many of its first entries they are. The entries
    // `into` held go back to the world, whose next step refills them, so that events and their
    // point lists are made once and then reused.
    std::size_t TakeBegins(std::vector<PairEvent>& into) {
        into.swap(begins_);
        return std::exchange(beginCount_, 0);
    }

    std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, int layerMask,
                                      bool hitTriggers);

    bool LayersCollide(int layerA, int layerB) const;

    struct ColliderEntry;
    struct ObjectEntry;
    struct BodyEntry;

private:
    struct Observation;
    struct SweepStop;

    void Sync(bool forStep);
    void Resolve(ColliderEntry& entry);
    // True, and remembers the new chain, when the collider's chain of parents differs from
    // the one it was resolved with.
    bool AncestryChanged(ColliderEntry& entry);
    void TearDownOwner(ColliderEntry& entry);
    void TearDownBody(BodyEntry& body);
    void TearDownStandalone(ColliderEntry& entry);
    void BuildBody(BodyEntry& body);
    void BuildStandalone(ColliderEntry& entry);
    void BuildChildShape(ColliderEntry& entry, glm::vec3 scale);
    void SyncBodyPose(BodyEntry& body, bool forStep);
    void SyncStandalonePose(ColliderEntry& entry);
    void SweepContinuousBodies(float dt);
    void StopSweptBodies();
    void WriteBack();
    void GatherManifolds();
    void Observe(ColliderEntry& a, ColliderEntry& b, const ContactPoint& pointForA,
                 const ContactPoint& pointForB);
    std::unique_ptr<ColliderEntry> NewColliderEntry();
    std::unique_ptr<BodyEntry> NewBodyEntry();
    ColliderEntry* Find(const Collider& collider) const;
    BodyEntry* Find(const Rigidbody& body) const;

    const PhysicsWorld& owner_;
    glm::vec3 gravity_;
    std::unique_ptr<btCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btConstraintSolver> solver_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;

    std::vector<std::unique_ptr<ColliderEntry>> colliders_;  // in the order they joined
    std::vector<std::unique_ptr<BodyEntry>> bodies_;
    // Records of colliders and bodies that left, kept with their lists' storage for the next
    // to join: pooled projectiles leave and rejoin all battle long.
    std::vector<std::unique_ptr<ColliderEntry>> spareColliders_;
    std::vector<std::unique_ptr<BodyEntry>> spareBodies_;
    std::vector<Collider*> collidersBelow_;  // AddBody's scratch
    std::uint64_t nextId_ = 1;
    ContactTracker tracker_;
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;
    // This step's touching pairs are the first observationCount_ entries; the entries past
    // them, and the index's capacity, are kept from earlier steps so that pairs that keep
    // touching (a casing at rest) cost no allocation.
    std::vector<Observation> observations_;
    std::size_t observationCount_ = 0;
    // Sorted by pair: where each of this step's pairs is in observations_.
    std::vector<std::pair<PairKey, std::size_t>> observationIndex_;
    std::vector<PairEvent> begins_;  // this step's are the first beginCount_
    std::size_t beginCount_ = 0;
    std::vector<SweepStop> sweeps_;
};

}  // namespace platform
