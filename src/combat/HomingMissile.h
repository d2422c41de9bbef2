#pragma once

#include <vector>

#include "combat/HomingMissileStages.h"
#include "combat/IDamageDealer.h"
#include "combat/IMissile.h"
#include "data/DamageData.h"
#include "data/Team.h"
#include "platform/content/AssetRef.h"
#include "platform/content/Prototype.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"

namespace railguard {

// The missile pod's missile, one object per launch: kicked upward with its colliders off,
// then climbing straight up (now a missile the missile defence can see), then chasing its
// target until it hits something or is shot down. It is destroyed, never pooled.
class HomingMissile : public platform::Behaviour, public IDamageDealer, public IMissile {
public:
    // The missile's body; the body on its own object when not given.
    platform::Ref<platform::Rigidbody> rigidBody;
    // Their objects stay inactive until the climb starts.
    std::vector<platform::Ref<platform::Collider>> colliders;
    platform::Ref<platform::ParticleSystem> fireEffect;
    platform::Ref<platform::ParticleSystem> smokeEffect;
    platform::AssetRef<platform::Prototype> explosionEffect;
    float launchTime = 0.0f;
    // Upward speed of the kick-off, units per second.
    float launchForce = 0.0f;
    float acceleration = 0.0f;
    // Top climb speed and chase speed.
    float speed = 0.0f;
    // Chase turn rate, degrees per second.
    float rotationSpeed = 0.0f;
    float flyUpTime = 0.0f;

    template <class V>
    void VisitFields(V& v) {
        v("rigidBody", rigidBody);
        v("colliders", colliders);
        v("fireEffect", fireEffect);
        v("smokeEffect", smokeEffect);
        v("explosionEffect", explosionEffect);
        v("launchTime", launchTime);
        v("launchForce", launchForce);
        v("acceleration", acceleration);
        v("speed", speed);
        v("rotationSpeed", rotationSpeed);
        v("flyUpTime", flyUpTime);
    }

    // `target` may be none: the missile then climbs and flies on.
    void Launch(DamageData damage, ITargetable* target);
    void Kill() override;

    DamageData& Damage() override { return damage_; }
    bool IsDead() const override { return isDead_; }
    railguard::Team Team() const override { return team_; }
    void SetTeam(railguard::Team team) { team_ = team; }
    platform::Transform& CurrentTransform() const override { return GetTransform(); }
    platform::Transform* TargetPoint() const override { return &GetTransform(); }
    HomingMissileStages Stage() const { return stage_; }
    // None once the target is destroyed.
    ITargetable* Target() const { return target_.Get(); }

    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnContact(const platform::Contact& contact) override;
    void OnDestroy() override;

private:
    platform::Rigidbody* Body();
    void Explode(glm::vec3 position, glm::quat rotation);
    platform::Routine LaunchRoutine();
    platform::Routine CountdownRoutine();

    DamageData damage_;
    platform::Ref<ITargetable> target_;
    bool isDead_ = false;
    railguard::Team team_;
    HomingMissileStages stage_ = HomingMissileStages::Launch;
    platform::RoutineHandle launchRoutine_;
    bool registered_ = false;
};

}  // namespace railguard
