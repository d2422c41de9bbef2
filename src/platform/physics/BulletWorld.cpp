/*
 * Mirrors the engine's colliders and bodies in a Bullet world, steps it and collects the pairs
 * that begin to touch. Adding, removing or changing a component updates records and tears Bullet
 * objects down; Sync, which Step and Raycast run before they use the world, builds them again.
 * Solid colliders of a body become children of its compound, while static and trigger colliders
 * get an object of their own. Step sweeps fast bodies, simulates, gathers contacts, writes poses
 * back and gathers again. Stored matrices tell outside moves from the world's own writes.
 */
#include "platform/physics/BulletWorld.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BulletCallbacks.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletRecords.h"
#include "platform/physics/BulletShapes.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

namespace {

// Points further apart than this are Bullet's look-ahead, not a touch.
constexpr float kTouchDistance = 0.005f;
constexpr std::size_t kPointsReserved = 8;

}  // namespace

using namespace BulletMath;
using namespace BulletRecords;
using namespace BulletCallbacks;

// Where a fast body's sweep first met a surface. It is recorded before the simulation because
// `start` and `motion` cannot be read from the body once Bullet has moved it. `start` is the
// body's origin; `point` and `normal` belong to the struck surface.
struct BulletWorld::SweepStop {
    BodyEntry* body;
    ColliderEntry* child;
    btVector3 start;
    btVector3 motion;
    float fraction;
    glm::vec3 point;
    glm::vec3 normal;
};

// What one step saw of a pair, with the points as each side sees them. Slots are reused: the first
// observationCount_ are current, the rest are spare storage.
struct BulletWorld::Observation {
    ColliderEntry* a;
    ColliderEntry* b;
    std::vector<ContactPoint> aPoints;
    std::vector<ContactPoint> bPoints;
};

// The Bullet world keeps raw pointers to the dispatcher, broadphase, solver and configuration, so
// these are made before it and must outlive it.
BulletWorld::BulletWorld(const PhysicsWorld& owner)
    : owner_(owner),
      gravity_(owner.Gravity()),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      filter_(std::make_unique<PairFilter>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())) {
    // These hooks are Bullet globals, shared by all worlds in the process; ChildPairCollides
    // therefore finds its world through the collider record. Each serves one of Bullet's two
    // compound algorithms.
    gCompoundChildShapePairCallback = &ChildPairCollides;
    gCompoundCompoundChildShapePairCallback = &ChildPairCollides;
    // Once set, this filter replaces Bullet's group and mask test, so the AllFilter values passed
    // when objects are added have no say in pairing.
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    world_->setGravity(ToBt(gravity_));
}

BulletWorld::~BulletWorld() {
    // Bodies go first, as their teardown writes to the child records in colliders_. Components may
    // outlive this world, so their entry_ is cleared and does not dangle.
    for (auto& body : bodies_) {
        TearDownBody(*body);
        body->rigidbody->entry_ = nullptr;
    }
    for (auto& entry : colliders_) {
        TearDownStandalone(*entry);
        entry->collider->entry_ = nullptr;
        entry->collider->attachedBody_ = nullptr;
    }
}

bool BulletWorld::LayersCollide(int layerA, int layerB) const {
    return owner_.LayersCollide(layerA, layerB);
}

void BulletWorld::SetGravity(glm::vec3 gravity) {
    gravity_ = gravity;
    world_->setGravity(ToBt(gravity));
    // Built bodies carry BT_DISABLE_WORLD_GRAVITY, so the world's setting does not reach them and
    // each gets the value here. A sleeping body would not start to fall, hence the wake-up. Bodies
    // not built yet read gravity_ in BuildBody.
    for (auto& body : bodies_) {
        if (body->Built() && body->rigidbody->UseGravity() && body->Dynamic()) {
            body->Bullet()->setGravity(ToBt(gravity));
            body->Bullet()->activate(true);
        }
    }
}

BulletWorld::ColliderEntry* BulletWorld::Find(const Collider& collider) const {
    return static_cast<ColliderEntry*>(collider.entry_);
}

BulletWorld::BodyEntry* BulletWorld::Find(const Rigidbody& body) const {
    return static_cast<BodyEntry*>(body.entry_);
}

std::unique_ptr<BulletWorld::ColliderEntry> BulletWorld::NewColliderEntry() {
    if (spareColliders_.empty()) {
        return std::make_unique<ColliderEntry>();
    }
    std::unique_ptr<ColliderEntry> entry = std::move(spareColliders_.back());
    spareColliders_.pop_back();
    // The list's storage is carried over; the other fields go back to their defaults, so nothing
    // of the former collider remains.
    std::vector<const Transform*> ancestry = std::move(entry->ancestry);
    *entry = ColliderEntry{};
    ancestry.clear();
    entry->ancestry = std::move(ancestry);
    return entry;
}

std::unique_ptr<BulletWorld::BodyEntry> BulletWorld::NewBodyEntry() {
    if (spareBodies_.empty()) {
        return std::make_unique<BodyEntry>();
    }
    std::unique_ptr<BodyEntry> entry = std::move(spareBodies_.back());
    spareBodies_.pop_back();
    std::vector<ColliderEntry*> children = std::move(entry->object.children);
    *entry = BodyEntry{};
    children.clear();
    entry->object.children = std::move(children);
    return entry;
}

void BulletWorld::AddCollider(Collider& collider) {
    if (Find(collider)) {
        return;
    }
    std::unique_ptr<ColliderEntry> entry = NewColliderEntry();
    entry->collider = &collider;
    // A fresh id even for a recycled record, so contact pairs of an earlier collider cannot be
    // mistaken for this one's.
    entry->id = nextId_++;
    entry->world = this;
    collider.entry_ = entry.get();
    collider.shapeDirty_ = false;
    ColliderEntry& ref = *entry;
    colliders_.push_back(std::move(entry));
    Resolve(ref);
}

void BulletWorld::RemoveCollider(Collider& collider) {
    ColliderEntry* entry = Find(collider);
    if (!entry) {
        return;
    }
    // Needs entry.body still in place. For a solid on a body the whole body goes, and comes back
    // without this collider at the next Sync.
    TearDownOwner(*entry);
    tracker_.Forget(entry->id);
    collider.entry_ = nullptr;
    collider.attachedBody_ = nullptr;
    const auto it = std::find_if(colliders_.begin(), colliders_.end(),
                                 [entry](const auto& e) { return e.get() == entry; });
    spareColliders_.push_back(std::move(*it));
    colliders_.erase(it);
}

void BulletWorld::AddBody(Rigidbody& body) {
    if (Find(body)) {
        return;
    }
    std::unique_ptr<BodyEntry> entry = NewBodyEntry();
    entry->rigidbody = &body;
    entry->object.body = entry.get();
    body.entry_ = entry.get();
    body.settingsDirty_ = false;
    bodies_.push_back(std::move(entry));
    // Colliders below that joined before the body now move with it.
    collidersBelow_.clear();
    // Resolve looks bodies up through entry_, so this has to follow the registration above. A
    // collider with a nearer body above it does not join this one.
    body.GetSceneObject().AppendComponentsInChildren(collidersBelow_);
    for (Collider* collider : collidersBelow_) {
        if (ColliderEntry* c = Find(*collider)) {
            Resolve(*c);
        }
    }
}

void BulletWorld::RemoveBody(Rigidbody& body) {
    BodyEntry* entry = Find(body);
    if (!entry) {
        return;
    }
    TearDownBody(*entry);
    // Cleared before the loop, so Resolve no longer finds this body and its colliders lose it. The
    // record itself must live until the loop is done, since they still point to it.
    body.entry_ = nullptr;
    for (auto& c : colliders_) {
        if (c->body == entry) {
            Resolve(*c);
        }
    }
    const auto it =
        std::find_if(bodies_.begin(), bodies_.end(), [entry](const auto& e) { return e.get() == entry; });
    spareBodies_.push_back(std::move(*it));
    bodies_.erase(it);
}

// Walks from the collider's transform to the root and compares addresses with the stored chain:
// (A, D) against a stored (A, B, C) stops at index 1, and a chain that merely got shorter fails
// the size test. A change is stored before returning, so it is reported once and the caller must
// act on it.
bool BulletWorld::AncestryChanged(ColliderEntry& entry) {
    std::size_t i = 0;
    const Transform* t = &entry.collider->GetTransform();
    for (; t; t = t->Parent(), ++i) {
        if (i >= entry.ancestry.size() || entry.ancestry[i] != t) {
            break;
        }
    }
    if (!t && i == entry.ancestry.size()) {
        return false;
    }
    entry.ancestry.clear();
    for (t = &entry.collider->GetTransform(); t; t = t->Parent()) {
        entry.ancestry.push_back(t);
    }
    return true;
}

void BulletWorld::Resolve(ColliderEntry& entry) {
    // Called for its side effect: the chain is stored, so the next Sync does not take it for a
    // change.
    AncestryChanged(entry);
    // The nearest body on the way up owns the collider, but only while that body is in the world.
    Rigidbody* nearest = entry.collider->GetComponentInParent<Rigidbody>();
    BodyEntry* body = nearest ? Find(*nearest) : nullptr;
    if (body == entry.body && entry.owner) {
        return;
    }
    // Must come before entry.body changes, because it takes down what was built for the old owner.
    TearDownOwner(entry);
    entry.body = body;
    entry.collider->attachedBody_ = body ? body->rigidbody : nullptr;
    // A trigger is not part of the compound, so for a trigger the new body can stay as it is.
    if (body && !entry.collider->IsTrigger()) {
        TearDownBody(*body);  // rebuilt with this collider at the next sync
    }
}

void BulletWorld::TearDownOwner(ColliderEntry& entry) {
    if (entry.standalone) {
        TearDownStandalone(entry);
    } else if (entry.body) {
        TearDownBody(*entry.body);
    }
}

// Takes the Bullet side away and keeps the record. The body leaves the world before anything is
// freed, and the object goes before the shapes it uses. Velocities live on in the Rigidbody, where
// BuildBody finds them again.
void BulletWorld::TearDownBody(BodyEntry& body) {
    if (!body.Built()) {
        return;
    }
    world_->removeRigidBody(body.Bullet());
    for (ColliderEntry* child : body.object.children) {
        child->owner = nullptr;
    }
    body.object.children.clear();
    body.object.object.reset();
    body.object.compound.reset();
    body.emptyShape.reset();
}

void BulletWorld::TearDownStandalone(ColliderEntry& entry) {
    if (!entry.standalone) {
        return;
    }
    world_->removeCollisionObject(entry.standalone->object.get());
    entry.standalone.reset();
    entry.owner = nullptr;
}

// Replaces the entry's shape, so no compound may still hold the old one. builtScale remembers
// which scale is baked in; a sync that finds another one rebuilds.
void BulletWorld::BuildChildShape(ColliderEntry& entry, glm::vec3 scale) {
    entry.shape = BulletShapes::Make(entry.collider->Shape(), scale);
    entry.shape->setUserPointer(&entry);
    entry.builtScale = glm::abs(scale);
}

void BulletWorld::BuildStandalone(ColliderEntry& entry) {
    const glm::mat4& matrix = entry.collider->GetTransform().LocalToWorldMatrix();
    // A matrix that is not finite must not reach Bullet; the identity pose stands in until a sync
    // finds a finite one.
    const Pose pose = Finite(matrix) ? Decompose(matrix) : Pose{};
    entry.seenMatrix = matrix;
    BuildChildShape(entry, pose.scale);
    auto object = std::make_unique<ObjectEntry>();
    object->trigger = entry.collider->IsTrigger();
    object->body = entry.body;
    object->children.push_back(&entry);
    object->compound = std::make_unique<btCompoundShape>(false, 1);
    object->compound->addChildShape(
        btTransform(btQuaternion::getIdentity(), ToBt(entry.collider->Center() * pose.scale)),
        entry.shape.get());
    object->object = std::make_unique<btCollisionObject>();
    btCollisionObject& bt = *object->object;
    bt.setCollisionShape(object->compound.get());
    bt.setWorldTransform(ToBt(pose));
    bt.setInterpolationWorldTransform(ToBt(pose));
    bt.setUserPointer(object.get());
    // Without contact response bodies pass through, while contacts are still found. Bullet skips a
    // pair when both sides are inactive, so a trigger stays active to keep seeing sleeping bodies.
    if (object->trigger) {
        bt.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                             btCollisionObject::CF_NO_CONTACT_RESPONSE);
        bt.setActivationState(DISABLE_DEACTIVATION);
    } else {
        bt.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    }
    entry.owner = object.get();
    entry.childIndex = 0;
    entry.standalone = std::move(object);
    // Comes last: adding may form pairs right away, and PairFilter then reads the user pointer,
    // children, body and trigger flag.
    world_->addCollisionObject(&bt, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
}

// Gathers the body's solid colliders into one compound laid out in the body's space. Bullet takes
// the compound's origin as the centre of mass, so that is the transform's position wherever the
// colliders sit.
void BulletWorld::BuildBody(BodyEntry& body) {
    Rigidbody& rb = *body.rigidbody;
    Transform& transform = rb.GetTransform();
    const glm::mat4& matrix = transform.LocalToWorldMatrix();
    const Pose pose = Finite(matrix) ? Decompose(matrix) : Pose{};
    body.writtenMatrix = matrix;
    const btTransform bodyPose = btTransform(ToBt(pose.rotation), ToBt(pose.position));
    const btTransform inverseBody = bodyPose.inverse();

    body.object.compound = std::make_unique<btCompoundShape>(true);
    for (auto& c : colliders_) {
        if (c->body != &body || c->collider->IsTrigger()) {
            continue;
        }
        const glm::mat4& childMatrix = c->collider->GetTransform().LocalToWorldMatrix();
        const Pose childPose = Finite(childMatrix) ? Decompose(childMatrix) : pose;
        c->seenMatrix = childMatrix;
        BuildChildShape(*c, childPose.scale);
        // The child's world pose is shifted by the scaled centre, then brought into body space:
        // body at x 10, child at x 12 and centre (0, 1, 0), unscaled and unturned, give (2, 1, 0).
        btTransform world = ToBt(childPose);
        world.setOrigin(world * ToBt(c->collider->Center() * childPose.scale));
        c->owner = &body.object;
        // Must match the index addChildShape gives, since ChildOf maps Bullet's child index back
        // through `children`.
        c->childIndex = static_cast<int>(body.object.children.size());
        body.object.children.push_back(c.get());
        body.object.compound->addChildShape(inverseBody * world, c->shape.get());
    }

    const bool kinematic = rb.IsKinematic();
    const float mass = kinematic ? 0.0f : rb.Mass();
    btCollisionShape* shape = body.object.compound.get();
    btVector3 inertia(0, 0, 0);
    // An empty shape has no volume to work inertia out from, so a tenth of the mass is used: mass
    // 2 gives 0.2 per axis, and the body can still turn.
    if (body.object.children.empty()) {
        body.emptyShape = std::make_unique<btEmptyShape>();
        shape = body.emptyShape.get();
        inertia = btVector3(1, 1, 1) * (0.1f * mass);
    } else if (!kinematic) {
        body.object.compound->calculateLocalInertia(mass, inertia);
    }
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_angularDamping = 0.05f;
    auto bullet = std::make_unique<btRigidBody>(info);
    bullet->setWorldTransform(bodyPose);
    bullet->setInterpolationWorldTransform(bodyPose);
    bullet->setUserPointer(&body.object);
    // Without this flag addRigidBody would overwrite the body's own gravity with the world's, and
    // a body with UseGravity off would fall.
    bullet->setFlags(bullet->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    if (kinematic) {
        bullet->setCollisionFlags(bullet->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Asleep, a kinematic body ignores moves of its transform.
        bullet->setActivationState(DISABLE_DEACTIVATION);
    } else {
        bullet->setGravity(rb.UseGravity() ? ToBt(gravity_) : btVector3(0, 0, 0));
        bullet->setLinearVelocity(ToBt(rb.velocity_));
        bullet->setAngularVelocity(ToBt(rb.angularVelocity_));
        if (rb.FreezeRotation()) {
            bullet->setAngularFactor(0.0f);
            bullet->setAngularVelocity(btVector3(0, 0, 0));
        }
        if (rb.DetectionMode() != CollisionDetectionMode::Discrete && !body.object.children.empty()) {
            btVector3 aabbMin, aabbMax;
            body.object.compound->getAabb(btTransform::getIdentity(), aabbMin, aabbMax);
            // Half the thinnest side of the bounds: a body 0.2 thick gets 0.1 as the longest step
            // not treated as able to pass through a surface.
            const btVector3 extent = aabbMax - aabbMin;
            const float smallest = 0.5f * std::min({extent.x(), extent.y(), extent.z()});
            body.tunnelingMotion = smallest;
        }
    }
    rb.velocityDirty_ = false;
    body.object.object = std::move(bullet);
    world_->addRigidBody(body.Bullet(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
}

// Brings records and Bullet objects up to date in three passes. Owners and dirty shapes come
// first, as they may take bodies down; bodies are built next, then the colliders with an object of
// their own. With `forStep` false, as for ray casts, queued velocity, force and rotation wait for
// the next step.
void BulletWorld::Sync(bool forStep) {
    for (auto& c : colliders_) {
        // Moved under another parent: it may belong to another body now.
        if (AncestryChanged(*c)) {
            Resolve(*c);
        }
        if (c->collider->shapeDirty_) {
            c->collider->shapeDirty_ = false;
            TearDownOwner(*c);
        }
    }
    for (auto& body : bodies_) {
        if (body->rigidbody->settingsDirty_) {
            body->rigidbody->settingsDirty_ = false;
            TearDownBody(*body);
        }
        if (!body->Built()) {
            BuildBody(*body);
        }
        SyncBodyPose(*body, forStep);
    }
    for (auto& c : colliders_) {
        const bool ownObject = !c->body || c->collider->IsTrigger();
        if (!ownObject) {
            continue;
        }
        if (!c->standalone) {
            BuildStandalone(*c);
        } else {
            SyncStandalonePose(*c);
        }
    }
}

void BulletWorld::SyncBodyPose(BodyEntry& body, bool forStep) {
    Rigidbody& rb = *body.rigidbody;
    Transform& transform = rb.GetTransform();
    btRigidBody& bullet = *body.Bullet();
    // A kinematic body turns through its transform: the new matrix then differs from writtenMatrix
    // and reaches Bullet below.
    if (forStep && rb.nextRotation_ && rb.IsKinematic()) {
        transform.SetRotation(*rb.nextRotation_);
        rb.nextRotation_.reset();
    }
    const glm::mat4& matrix = transform.LocalToWorldMatrix();
    // Equal matrices mean that nothing else moved the transform since the last write. A matrix
    // holding NaN never compares equal, so it gets here each time and badPoseLogged limits the log
    // to one line.
    if (matrix != body.writtenMatrix) {
        if (!Finite(matrix)) {
            if (!body.badPoseLogged) {
                Log::Error(
                    "Rigidbody of '{}' has a transform that is not finite; the body stays where it was",
                    rb.GetSceneObject().Name());
                body.badPoseLogged = true;
            }
        } else {
            const Pose pose = Decompose(matrix);
            // Scale reshapes the colliders: rebuild.
            for (ColliderEntry* child : body.object.children) {
                if (&child->collider->GetSceneObject() == &rb.GetSceneObject() &&
                    !Near(child->builtScale, pose.scale)) {
                    TearDownBody(body);
                    BuildBody(body);
                    SyncBodyPose(body, forStep);  // the rebuilt body matches its transform
                    // The rebuild replaced both the child list being walked and the object behind
                    // `bullet`, so neither may be used again.
                    return;
                }
            }
            bullet.setWorldTransform(ToBt(pose));
            // A dynamic body is teleported. A kinematic one keeps its old interpolation transform,
            // and from the difference Bullet derives the speed with which it pushes others.
            if (body.Dynamic()) {
                bullet.setInterpolationWorldTransform(ToBt(pose));
                bullet.activate(true);
            }
            body.writtenMatrix = matrix;
        }
    }
    // Colliders on child objects may move relative to the body (turning turrets).
    const btTransform inverseBody = bullet.getWorldTransform().inverse();
    for (ColliderEntry* child : body.object.children) {
        Transform& childTransform = child->collider->GetTransform();
        if (&childTransform == &transform) {
            continue;
        }
        const glm::mat4& childMatrix = childTransform.LocalToWorldMatrix();
        if (childMatrix == child->seenMatrix || !Finite(childMatrix)) {
            continue;
        }
        child->seenMatrix = childMatrix;
        const Pose childPose = Decompose(childMatrix);
        if (!Near(child->builtScale, childPose.scale)) {
            TearDownBody(body);
            BuildBody(body);
            SyncBodyPose(body, forStep);
            return;
        }
        btTransform world = ToBt(childPose);
        world.setOrigin(world * ToBt(child->collider->Center() * childPose.scale));
        const btTransform local = inverseBody * world;
        const btTransform& current = body.object.compound->getChildTransform(child->childIndex);
        // When the body moves, its children's world matrices change too, while their place in the
        // compound does not. The tolerance filters that out; otherwise a moving body would update
        // its compound at each sync and be kept awake.
        if (!(local.getOrigin() - current.getOrigin()).fuzzyZero() ||
            local.getRotation().angleShortestPath(current.getRotation()) > 1e-5f) {
            body.object.compound->updateChildTransform(child->childIndex, local, true);
            bullet.activate(true);
        }
    }
    if (!forStep || !body.Dynamic()) {
        return;
    }
    if (rb.nextRotation_) {
        btTransform turned = bullet.getWorldTransform();
        turned.setRotation(ToBt(*rb.nextRotation_));
        bullet.setWorldTransform(turned);
        bullet.setInterpolationWorldTransform(turned);
        rb.nextRotation_.reset();
        bullet.activate(true);
    }
    if (rb.velocityDirty_) {
        bullet.setLinearVelocity(ToBt(rb.velocity_));
        bullet.setAngularVelocity(rb.FreezeRotation() ? btVector3(0, 0, 0) : ToBt(rb.angularVelocity_));
        rb.velocityDirty_ = false;
        bullet.activate(true);
    }
    if (rb.pendingForce_ != glm::vec3(0.0f)) {
        // Bullet clears applied forces at the end of the step, so this one acts for a single step.
        bullet.applyCentralForce(ToBt(rb.pendingForce_));
        rb.pendingForce_ = glm::vec3(0.0f);
        bullet.activate(true);
    }
}

void BulletWorld::SyncStandalonePose(ColliderEntry& entry) {
    const glm::mat4& matrix = entry.collider->GetTransform().LocalToWorldMatrix();
    if (matrix == entry.seenMatrix) {
        return;
    }
    if (!Finite(matrix)) {
        if (!entry.badPoseLogged) {
            Log::Error("Collider of '{}' has a transform that is not finite; the collider stays where it was",
                       entry.collider->GetSceneObject().Name());
            entry.badPoseLogged = true;
        }
        return;
    }
    const Pose pose = Decompose(matrix);
    if (!Near(entry.builtScale, pose.scale)) {
        TearDownStandalone(entry);
        BuildStandalone(entry);
        return;
    }
    entry.seenMatrix = matrix;
    btCollisionObject& bt = *entry.standalone->object;
    bt.setWorldTransform(ToBt(pose));
    world_->updateSingleAabb(&bt);
}

// Runs before the simulation and casts each child of a continuous body along the path it is about
// to take. A strike is observed as a contact, which covers a surface the body passes or bounces
// off within the step; a long path also leaves a SweepStop.
void BulletWorld::SweepContinuousBodies(float dt) {
    for (auto& body : bodies_) {
        const Rigidbody& rb = *body->rigidbody;
        if (!body->Built() || !body->Dynamic() || rb.DetectionMode() == CollisionDetectionMode::Discrete) {
            continue;
        }
        btRigidBody& bullet = *body->Bullet();
        // The path the body is expected to take: speed -50, gravity -10 and dt 0.02 give (-50 -
        // 0.2) * 0.02 = -1.004. Damping and applied forces are not counted.
        const btVector3 motion = (bullet.getLinearVelocity() + bullet.getGravity() * dt) * dt;
        if (motion.length2() < 1e-12f) {
            continue;
        }
        std::optional<SweepStop> earliest;
        for (ColliderEntry* child : body->object.children) {
            const btTransform from =
                bullet.getWorldTransform() * body->object.compound->getChildTransform(child->childIndex);
            btTransform to = from;
            to.setOrigin(from.getOrigin() + motion);
            SweepCallback callback(*child, from.getOrigin(), to.getOrigin());
            world_->convexSweepTest(child->shape.get(), from, to, callback, 0.0f);
            if (!callback.hasHit() || !callback.hit) {
                continue;
            }
            glm::vec3 normal = glm::normalize(ToGlm(callback.m_hitNormalWorld));
            if (glm::dot(normal, ToGlm(motion)) > 0.0f) {
                normal = -normal;  // from the struck surface back toward the moving body
            }
            const glm::vec3 point = ToGlm(callback.m_hitPointWorld);
            Observe(*child, *callback.hit, ContactPoint{point, normal, 0.0f},
                    ContactPoint{point, -normal, 0.0f});
            // Paths within tunnelingMotion are left to the solver. Among several children the
            // smallest fraction counts, as the first one to strike is what stops the body.
            if (motion.length() > body->tunnelingMotion &&
                (!earliest || callback.m_closestHitFraction < earliest->fraction)) {
                earliest = SweepStop{body.get(),
                                     child,
                                     bullet.getWorldTransform().getOrigin(),
                                     motion,
                                     callback.m_closestHitFraction,
                                     point,
                                     normal};
            }
        }
        if (earliest) {
            sweeps_.push_back(*earliest);
        }
    }
}

void BulletWorld::StopSweptBodies() {
    // Bullet's own continuous detection skips compound shapes, so a body that went through
    // the surface its sweep struck is put back where it met that surface. Bodies that merely
    // slide along a surface are left alone.
    for (const SweepStop& stop : sweeps_) {
        btRigidBody& bullet = *stop.body->Bullet();
        btTransform pose = bullet.getWorldTransform();
        // The struck surface is taken as a plane: with its point at y 0 and its normal up, a child
        // centre at y -0.3 has gone through, one at y 0.5 has not.
        const btVector3 childCenter =
            (pose * stop.body->object.compound->getChildTransform(stop.child->childIndex)).getOrigin();
        if (glm::dot(ToGlm(childCenter) - stop.point, stop.normal) >= 0.0f) {
            continue;
        }
        // The fraction was measured for the child, but the body shares its motion: start 5, motion
        // -10 and fraction 0.45 put the body at 0.5.
        pose.setOrigin(stop.start + stop.motion * stop.fraction);
        bullet.setWorldTransform(pose);
        bullet.setInterpolationWorldTransform(pose);
    }
}

void BulletWorld::WriteBack() {
    for (auto& body : bodies_) {
        if (!body->Built() || !body->Dynamic()) {
            continue;
        }
        Rigidbody& rb = *body->rigidbody;
        btRigidBody& bullet = *body->Bullet();
        // Copied before the sleep test, so the component also gets the velocity of a body that has
        // just come to rest.
        rb.velocity_ = ToGlm(bullet.getLinearVelocity());
        rb.angularVelocity_ = ToGlm(bullet.getAngularVelocity());
        if (!bullet.isActive()) {
            continue;
        }
        Transform& transform = rb.GetTransform();
        const btTransform& pose = bullet.getWorldTransform();
        transform.SetPosition(ToGlm(pose.getOrigin()));
        transform.SetRotation(ToGlm(pose.getRotation()));
        // Read back from the transform, not from Bullet's pose: the next Sync compares exactly,
        // and a rounding difference would look like an outside move.
        body->writtenMatrix = transform.LocalToWorldMatrix();
    }
}

// Adds one point to the pair's record for this step, making the record on first sight. Ids are
// ordered, and the points with them, so a contact of 7 with 3 and one of 3 with 7 both land under
// (3, 7). observationIndex_ stays sorted for the binary search, while the records stay in order of
// arrival.
void BulletWorld::Observe(ColliderEntry& a, ColliderEntry& b, const ContactPoint& pointForA,
                          const ContactPoint& pointForB) {
    const bool aLow = a.id < b.id;
    ColliderEntry& low = aLow ? a : b;
    ColliderEntry& high = aLow ? b : a;
    const ContactPoint& lowPoint = aLow ? pointForA : pointForB;
    const ContactPoint& highPoint = aLow ? pointForB : pointForA;
    const PairKey key(low.id, high.id);
    auto it = std::lower_bound(observationIndex_.begin(), observationIndex_.end(), key,
                               [](const auto& entry, const PairKey& k) { return entry.first < k; });
    if (it == observationIndex_.end() || it->first != key) {
        observationIndex_.insert(it, {key, observationCount_});
        if (observationCount_ == observations_.size()) {
            // Room for a few manifolds' points, so that the lists that circulate between
            // observations, events and contacts seldom have to grow.
            Observation& made = observations_.emplace_back();
            made.aPoints.reserve(kPointsReserved);
            made.bPoints.reserve(kPointsReserved);
        }
        Observation& o = observations_[observationCount_++];
        o.a = &low;
        o.b = &high;
        o.aPoints.assign(1, lowPoint);
        o.bPoints.assign(1, highPoint);
    } else {
        Observation& o = observations_[it->second];
        o.aPoints.push_back(lowPoint);
        o.bPoints.push_back(highPoint);
    }
}

void BulletWorld::GatherManifolds() {
    const int count = dispatcher_->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(i);
        const ObjectEntry* object0 = EntryOf(manifold->getBody0());
        const ObjectEntry* object1 = EntryOf(manifold->getBody1());
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            if (point.getDistance() > kTouchDistance) {
                continue;
            }
            ColliderEntry* c0 = ChildOf(object0, point.m_index0);
            ColliderEntry* c1 = ChildOf(object1, point.m_index1);
            if (!c0 || !c1) {
                continue;
            }
            // Bullet's normal points from body 1 toward body 0.
            const glm::vec3 normal = ToGlm(point.m_normalWorldOnB);
            // Each side is told the point on the other's surface and the normal that points toward
            // itself.
            Observe(*c0, *c1, ContactPoint{ToGlm(point.getPositionWorldOnB()), normal, point.getDistance()},
                    ContactPoint{ToGlm(point.getPositionWorldOnA()), -normal, point.getDistance()});
        }
    }
}

void BulletWorld::Step(float dt) {
    beginCount_ = 0;
    observationCount_ = 0;
    observationIndex_.clear();
    Sync(true);
    sweeps_.clear();
    SweepContinuousBodies(dt);
    // With zero substeps Bullet advances by exactly dt in one go and carries no time over to a
    // later call.
    world_->stepSimulation(dt, 0);
    // Bullet found these contacts before it moved the bodies: they hold what kinematic bodies
    // and moved transforms ran into, even when the solver has pushed the two apart since.
    GatherManifolds();
    StopSweptBodies();
    WriteBack();
    // Look again where the bodies are now, so a contact is reported in the step in which it
    // happens and not one later. Triggers riding bodies move first.
    for (auto& c : colliders_) {
        if (c->standalone && c->body) {
            SyncStandalonePose(*c);
        }
    }
    world_->performDiscreteCollisionDetection();
    GatherManifolds();

    // Observations hold the lower id first.
    for (std::size_t i = 0; i < observationCount_; ++i) {
        Observation& o = observations_[i];
        if (!tracker_.Observe(o.a->id, o.b->id)) {
            continue;
        }
        if (beginCount_ == begins_.size()) {
            begins_.emplace_back();
        }
        PairEvent& event = begins_[beginCount_++];
        event.first = o.a->collider;
        event.second = o.b->collider;
        event.firstId = o.a->id;
        event.secondId = o.b->id;
        event.trigger = o.a->collider->IsTrigger() || o.b->collider->IsTrigger();
        // Swapped, not moved: the observation keeps the event's old lists for a later step.
        event.firstPoints.swap(o.aPoints);
        event.secondPoints.swap(o.bPoints);
    }
    tracker_.EndStep();
    const auto begun = begins_.begin() + static_cast<std::ptrdiff_t>(beginCount_);
    // Slots beyond beginCount_ hold old events and are left out. Ordering by ids makes the result
    // independent of the order in which Bullet found the contacts.
    std::sort(begins_.begin(), begun, [](const PairEvent& x, const PairEvent& y) {
        return x.firstId != y.firstId ? x.firstId < y.firstId : x.secondId < y.secondId;
    });
}

std::optional<RaycastHit> BulletWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                               int layerMask, bool hitTriggers) {
    // Transforms changed since the last step count for the ray. Bounds are refreshed too, because
    // the ray test first looks for objects by their bounds.
    Sync(false);
    world_->updateAabbs();
    btVector3 worldMin, worldMax;
    broadphase_->getBroadphaseAabb(worldMin, worldMax);
    // "No limit" reaches just past the farthest corner of everything in the world.
    float reach = 1.0f;
    // The bits of `corner` pick the low or high end on each axis: 5 is high x, low y, high z. From
    // the origin, bounds of -5 to 5 on each axis give 8.66 + 1 = 9.66, which keeps the ray's end
    // finite even when maxDistance is infinite.
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 p((corner & 1) ? worldMax.x() : worldMin.x(),
                          (corner & 2) ? worldMax.y() : worldMin.y(),
                          (corner & 4) ? worldMax.z() : worldMin.z());
        reach = std::max(reach, glm::length(p - origin) + 1.0f);
    }
    const float length = std::min(maxDistance, reach);
    const glm::vec3 dir = glm::normalize(direction);
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + dir * length);
    RayCallback callback(layerMask, hitTriggers);
    world_->rayTest(from, to, callback);
    if (!callback.hit) {
        return std::nullopt;
    }
    RaycastHit hit;
    hit.collider = callback.hit->collider;
    hit.rigidbody = callback.hit->collider->AttachedRigidbody();
    hit.object = &hit.collider->GetSceneObject();
    // The fraction is of the shortened length, not of maxDistance: 0.25 of 40 gives 10.
    hit.distance = callback.m_closestHitFraction * length;
    hit.point = origin + dir * hit.distance;
    hit.normal = glm::normalize(ToGlm(callback.normal));
    return hit;
}

}  // namespace platform
