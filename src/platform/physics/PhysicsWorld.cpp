#include "platform/physics/PhysicsWorld.h"

#include <cmath>
#include <exception>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

namespace {

bool Finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool ValidLayer(int layer) {
    return layer >= 0 && layer < PhysicsLayers::kCount;
}

// A collider's contacts go to the components of its own object only. A body made of colliders
// on child objects (a carriage and its modules) therefore hears each part apart: a shell that
// touches a module reaches the module, never also the carriage that carries the body.
void Receivers(const Collider& collider, std::vector<Component*>& receivers) {
    receivers.clear();
    for (const auto& c : collider.GetSceneObject().Components()) {
        receivers.push_back(c.get());
    }
}

template <class F>
void Deliver(const std::vector<Component*>& receivers, const std::vector<Ref<Component>>& alive,
             const char* what, F&& call) {
    for (std::size_t i = 0; i < receivers.size(); ++i) {
        Component* c = alive[i].Get();
        if (!c || !c->IsActiveAndEnabled()) {
            continue;
        }
        try {
            call(*c);
        } catch (const std::exception& e) {
            Log::Error("{} of a component on '{}' threw: {}", what, c->GetSceneObject().Name(), e.what());
        } catch (...) {
            Log::Error("{} of a component on '{}' threw an unknown exception", what,
                       c->GetSceneObject().Name());
        }
    }
}

void Watch(const std::vector<Component*>& receivers, std::vector<Ref<Component>>& alive) {
    alive.assign(receivers.begin(), receivers.end());
}

// Fills a reused contact; the points are swapped in, so their storage circulates between the
// contact and the world's events instead of being made anew for every contact.
void Describe(Contact& contact, Collider& self, Collider& other, std::vector<ContactPoint>& points) {
    contact.thisCollider = &self;
    contact.collider = &other;
    contact.rigidbody = other.AttachedRigidbody();
    contact.object = contact.rigidbody ? &contact.rigidbody->GetSceneObject() : &other.GetSceneObject();
    contact.tag = contact.object->Tag();
    contact.points.swap(points);
}

}  // namespace

struct PhysicsWorld::DispatchScratch {
    std::vector<BulletWorld::PairEvent> events;
    std::vector<Component*> firstReceivers;
    std::vector<Component*> secondReceivers;
    std::vector<Ref<Component>> firstAlive;
    std::vector<Ref<Component>> secondAlive;
    Contact forFirst;
    Contact forSecond;
};

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), scratch_(std::make_unique<DispatchScratch>()) {
    layerMatrix_.fill(~0u);
    bullet_ = std::make_unique<BulletWorld>(*this);
    engine_.AddSystem(*this, SystemOrder::Physics);
}

PhysicsWorld::~PhysicsWorld() {
    engine_.RemoveSystem(*this);
}

void PhysicsWorld::SetGravity(glm::vec3 gravity) {
    if (!Finite(gravity)) {
        Log::Error("Physics gravity ({}, {}, {}) is not finite; kept ({}, {}, {})", gravity.x, gravity.y,
                   gravity.z, gravity_.x, gravity_.y, gravity_.z);
        return;
    }
    gravity_ = gravity;
    bullet_->SetGravity(gravity);
}

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) {
        Log::Error("Layer collision {} with {}: layers are 0..31; ignored", layerA, layerB);
        return;
    }
    if (collide) {
        layerMatrix_[layerA] |= 1u << layerB;
        layerMatrix_[layerB] |= 1u << layerA;
    } else {
        layerMatrix_[layerA] &= ~(1u << layerB);
        layerMatrix_[layerB] &= ~(1u << layerA);
    }
}

bool PhysicsWorld::LayersCollide(int layerA, int layerB) const {
    return ValidLayer(layerA) && ValidLayer(layerB) && ((layerMatrix_[layerA] >> layerB) & 1u) != 0;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                int layerMask, bool hitTriggers) {
    if (!Finite(origin) || !Finite(direction) || std::isnan(maxDistance)) {
        Log::Error("Ray cast from ({}, {}, {}) along ({}, {}, {}) over {}: not finite; no hit", origin.x,
                   origin.y, origin.z, direction.x, direction.y, direction.z, maxDistance);
        return std::nullopt;
    }
    if (glm::length(direction) < 1e-12f || !(maxDistance > 0.0f)) {
        return std::nullopt;
    }
    return bullet_->Raycast(origin, direction, maxDistance, layerMask, hitTriggers);
}

void PhysicsWorld::AddCollider(Collider& collider) {
    bullet_->AddCollider(collider);
}
void PhysicsWorld::RemoveCollider(Collider& collider) {
    bullet_->RemoveCollider(collider);
}
void PhysicsWorld::AddBody(Rigidbody& body) {
    bullet_->AddBody(body);
}
void PhysicsWorld::RemoveBody(Rigidbody& body) {
    bullet_->RemoveBody(body);
}

void PhysicsWorld::FixedStep(float step) {
    ++stepCount_;
    bullet_->Step(step);
    Dispatch();
}

void PhysicsWorld::Dispatch() {
    // Handlers may switch colliders off or on; the events are this step's and stay as they are.
    DispatchScratch& s = *scratch_;
    const std::size_t count = bullet_->TakeBegins(s.events);
    for (std::size_t i = 0; i < count; ++i) {
        BulletWorld::PairEvent& event = s.events[i];
        // A handler earlier in the step may have taken one of the two out of the world, as a
        // projectile does when it returns to its pool; once one side hears, so does the other.
        if (!event.first || !event.second || !event.first->entry_ || !event.second->entry_) {
            continue;
        }
        Collider& first = *event.first;
        Collider& second = *event.second;
        Receivers(first, s.firstReceivers);
        Receivers(second, s.secondReceivers);
        Watch(s.firstReceivers, s.firstAlive);
        Watch(s.secondReceivers, s.secondAlive);
        const std::vector<Component*>& firstReceivers = s.firstReceivers;
        const std::vector<Component*>& secondReceivers = s.secondReceivers;
        const std::vector<Ref<Component>>& firstAlive = s.firstAlive;
        const std::vector<Ref<Component>>& secondAlive = s.secondAlive;
        if (event.trigger) {
            Ref<Collider> firstRef = event.first;
            Ref<Collider> secondRef = event.second;
            Deliver(firstReceivers, firstAlive, "OnTriggerEnter", [&](Component& c) {
                if (secondRef) {
                    c.OnTriggerEnter(*secondRef);
                }
            });
            Deliver(secondReceivers, secondAlive, "OnTriggerEnter", [&](Component& c) {
                if (firstRef) {
                    c.OnTriggerEnter(*firstRef);
                }
            });
            continue;
        }
        // Both sides are described before either hears, so neither sees the other's reaction.
        Describe(s.forFirst, first, second, event.firstPoints);
        Describe(s.forSecond, second, first, event.secondPoints);
        const Contact& forFirst = s.forFirst;
        const Contact& forSecond = s.forSecond;
        Deliver(firstReceivers, firstAlive, "OnContact", [&](Component& c) { c.OnContact(forFirst); });
        Deliver(secondReceivers, secondAlive, "OnContact", [&](Component& c) { c.OnContact(forSecond); });
    }
}

}  // namespace platform
