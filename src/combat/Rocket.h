#pragma once

#include <vector>

#include "combat/RocketBase.h"
#include "platform/content/AssetRef.h"
#include "platform/content/Prototype.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"

namespace railguard {

// The rocket launchers' rocket: steers toward its target at a fixed speed and turn rate, or
// flies straight once there is no live target, until it hits something, is shot down or its
// lifetime runs out; then it goes back to its launcher's pool.
class Rocket : public RocketBase {
public:
    // Seconds out before the rocket destroys itself.
    float lifetime = 0.0f;
    // Smoke trails; stopped at the end, letting live particles fade.
    std::vector<platform::Ref<platform::ParticleSystem>> trailRenderers;
    // Explosion cloned at a hit or when shot down.
    platform::AssetRef<platform::Prototype> collisionVFX;

    template <class V>
    void VisitFields(V& v) {
        v("lifetime", lifetime);
        v("trailRenderers", trailRenderers);
        v("collisionVFX", collisionVFX);
    }

    void Launch(ITargetable* target, DamageData damageData, HomingData homingData,
                glm::vec3 velocity) override;
    void Kill() override;
    // Back to the pool (destroyed when the pool is gone); once per flight.
    void Destroy();

    const railguard::HomingData& HomingData() const { return homingData_; }
    // None once the target is destroyed.
    ITargetable* Target() const { return target_.Get(); }
    float CurrentLifeTime() const { return currentlifeTime_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnContact(const platform::Contact& contact) override;

private:
    void Explode(glm::vec3 position, glm::quat rotation);

    float currentlifeTime_ = 0.0f;
    railguard::HomingData homingData_;
    platform::Ref<ITargetable> target_;
};

}  // namespace railguard
