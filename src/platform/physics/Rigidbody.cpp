/*
 * Holds a body's settings, velocities and pending motion until the physics world takes them up.
 * Setters check their input, store it and raise a dirty flag, one for settings and one for
 * velocities, instead of calling the world. Only enabling and disabling reach the world directly,
 * to add or remove the body.
 */
#include "platform/physics/Rigidbody.h"

#include <cmath>

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

namespace {
const ComponentRegistration<Rigidbody> kRegistration("Rigidbody");

bool Finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
}  // namespace

bool Rigidbody::Usable(glm::vec3 v, const char* what) const {
    if (Finite(v)) {
        return true;
    }
    Log::Error("Rigidbody of '{}': {} ({}, {}, {}) is not finite; ignored", GetSceneObject().Name(), what,
               v.x, v.y, v.z);
    return false;
}

void Rigidbody::SetMass(float mass) {
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        Log::Error("Rigidbody of '{}': mass {} must be positive and finite; kept {}", GetSceneObject().Name(),
                   mass, mass_);
        return;
    }
    mass_ = mass;
    settingsDirty_ = true;
}

void Rigidbody::SetKinematic(bool isKinematic) {
    if (isKinematic_ != isKinematic) {
        isKinematic_ = isKinematic;
        settingsDirty_ = true;
    }
}

void Rigidbody::SetUseGravity(bool useGravity) {
    if (useGravity_ != useGravity) {
        useGravity_ = useGravity;
        settingsDirty_ = true;
    }
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    if (freezeRotation_ != freeze) {
        freezeRotation_ = freeze;
        if (freeze) {
            // A spin left over from before the freeze would otherwise still be reported and handed
            // on.
            angularVelocity_ = glm::vec3(0.0f);
            velocityDirty_ = true;
        }
        settingsDirty_ = true;
    }
}

void Rigidbody::SetDetectionMode(CollisionDetectionMode mode) {
    if (detectionMode_ != mode) {
        detectionMode_ = mode;
        settingsDirty_ = true;
    }
}

void Rigidbody::SetVelocity(glm::vec3 velocity) {
    if (Usable(velocity, "velocity")) {
        velocity_ = velocity;
        velocityDirty_ = true;
    }
}

void Rigidbody::SetAngularVelocity(glm::vec3 radiansPerSecond) {
    if (Usable(radiansPerSecond, "angular velocity")) {
        // While rotation is frozen the request becomes zero, which keeps the rule set by
        // SetFreezeRotation.
        angularVelocity_ = freezeRotation_ ? glm::vec3(0.0f) : radiansPerSecond;
        velocityDirty_ = true;
    }
}

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
    if (!Usable(force, "force") || isKinematic_) {
        return;
    }
    switch (mode) {
        case ForceMode::Force:
            // Forces add up, so several calls before a step act together.
            pendingForce_ += force;
            break;
        case ForceMode::Acceleration:
            // Multiplied by mass to share the sum with plain forces: 3 on a mass of 2 adds 6. The
            // mass is the one at the time of the call.
            pendingForce_ += force * mass_;
            break;
        case ForceMode::Impulse:
            // Dividing by mass gives the velocity change: an impulse of 6 on a mass of 2 adds 3.
            // Going through SetVelocity marks the velocity dirty and refuses a sum that
            // overflowed.
            SetVelocity(velocity_ + force / mass_);
            break;
        case ForceMode::VelocityChange:
            SetVelocity(velocity_ + force);
            break;
    }
}

void Rigidbody::SetNextRotation(glm::quat rotation) {
    const float length = glm::length(rotation);
    // A length near zero has no direction to normalise, and dividing by it would give huge or
    // non-finite parts.
    if (!std::isfinite(length) || length < 1e-6f) {
        Log::Error("Rigidbody of '{}': next rotation is not a usable quaternion; ignored",
                   GetSceneObject().Name());
        return;
    }
    // Stored at unit length; a second call before the step replaces the first.
    nextRotation_ = rotation / length;
}

void Rigidbody::OnEnable() {
    // Loading writes mass_ through VisitFields and so bypasses SetMass; the check is repeated
    // before the world sees the body.
    if (!(mass_ > 0.0f) || !std::isfinite(mass_)) {
        Log::Error("Rigidbody of '{}': authored mass {} must be positive and finite; using 1",
                   GetSceneObject().Name(), mass_);
        mass_ = 1.0f;
    }
    GetEngine().Global<PhysicsWorld>().AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld* world = GetEngine().FindGlobal<PhysicsWorld>()) {
        world->RemoveBody(*this);
    }
}

}  // namespace platform
