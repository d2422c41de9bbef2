#pragma once

#include <array>
#include <optional>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/content/EnumNames.h"
#include "platform/core/Component.h"

namespace platform {

enum class ForceMode {
    Force,           // mass-scaled, over the next step (units: mass * distance / s^2)
    Impulse,         // mass-scaled, at once
    VelocityChange,  // added to the velocity at once, mass ignored
    Acceleration,    // over the next step, mass ignored
};

enum class CollisionDetectionMode {
    Discrete,              // cheapest; fast small bodies may pass through thin colliders
    Continuous,            // swept each step, so fast bodies hit what lies on their path
    ContinuousSpeculative  // treated as Continuous
};

// A simulated body. Dynamic bodies move under gravity, forces and contacts and write their
// placement back to their transform after each step; kinematic bodies follow their transform
// and push dynamic ones. Colliders on the object and its children (down to the next body)
// give the body its shape. Velocities are world space; angular velocity in radians per second.
class Rigidbody final : public Component {
public:
    template <class V>
    void VisitFields(V& v) {
        v("mass", mass_);
        v("isKinematic", isKinematic_);
        v("useGravity", useGravity_);
        v("collisionDetectionMode", detectionMode_);
        v("freezeRotation", freezeRotation_);
    }

    float Mass() const { return mass_; }
    // Positive and finite; a bad mass is logged and the old one kept.
    void SetMass(float mass);
    bool IsKinematic() const { return isKinematic_; }
    void SetKinematic(bool isKinematic);
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    bool FreezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    CollisionDetectionMode DetectionMode() const { return detectionMode_; }
    void SetDetectionMode(CollisionDetectionMode mode);

    glm::vec3 Velocity() const { return velocity_; }
    // A vector that is not finite is logged and ignored.
    void SetVelocity(glm::vec3 velocity);
    glm::vec3 AngularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(glm::vec3 radiansPerSecond);

    // Ignored by kinematic bodies. A vector that is not finite is logged and ignored.
    void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    // The body turns to this world rotation at the start of the next physics step.
    void SetNextRotation(glm::quat rotation);

    // An authored mass that is not positive and finite is logged and replaced by 1.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class BulletWorld;

    bool Usable(glm::vec3 v, const char* what) const;

    float mass_ = 1.0f;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    bool freezeRotation_ = false;
    CollisionDetectionMode detectionMode_ = CollisionDetectionMode::Discrete;
    glm::vec3 velocity_{0.0f};
    glm::vec3 angularVelocity_{0.0f};

    // Handed to the world at the start of the next step.
    glm::vec3 pendingForce_{0.0f};  // as an acceleration times mass
    std::optional<glm::quat> nextRotation_;
    bool velocityDirty_ = false;
    bool settingsDirty_ = false;
    void* entry_ = nullptr;  // the world's record of this body while registered
};

}  // namespace platform

template <>
struct platform::EnumNames<platform::CollisionDetectionMode> {
    static constexpr std::array<std::string_view, 3> names{"Discrete", "Continuous", "ContinuousSpeculative"};
};
