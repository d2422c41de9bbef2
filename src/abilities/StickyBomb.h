#pragma once

#include <memory>
#include <vector>

#include "combat/IDamageDealer.h"
#include "combat/IDamageable.h"
#include "combat/IEnabled.h"
#include "combat/IKillable.h"
#include "combat/ITargetable.h"
#include "combat/Unit.h"
#include "data/DamageData.h"
#include "data/Team.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/AssetRef.h"
#include "platform/content/Prototype.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"

namespace railguard {

class ValueData;

// A bomb thrown from a carriage's flank: it sticks to the first enemy or friendly unit it
// touches, takes that unit's side (so the other side's guns may shoot it) and explodes on the
// unit when its health runs out. Should that unit die first, the bomb falls away harmless.
class StickyBomb : public platform::Behaviour,
                   public IDamageDealer,
                   public ITargetable,
                   public IKillable,
                   public IDamageable,
                   public IEnabled {
public:
    platform::Ref<platform::Rigidbody> rigidBody;
    platform::AssetRef<platform::Prototype> explosionEffect;
    platform::Ref<platform::SceneObject> activatedLight;
    platform::Ref<platform::ParticleSystem> plugVFX;
    platform::Ref<platform::AudioSource> plugSFX;
    std::vector<platform::Ref<platform::TrailRenderer>> trailRenderers;

    template <class V>
    void VisitFields(V& v) {
        v("rigidBody", rigidBody);
        v("explosionEffect", explosionEffect);
        v("activatedLight", activatedLight);
        v("plugVFX", plugVFX);
        v("plugSFX", plugSFX);
        v("trailRenderers", trailRenderers);
    }

    // `health` is shared by every bomb of one launcher: what one bomb lost, the next lacks.
    void Launch(std::shared_ptr<ValueData> health, DamageData damage, glm::vec3 velocity);
    // Ignored unless stuck and alive.
    void TakeDamage(DamageData& damageData) override;
    // Explodes once, on the unit it stuck to if that unit is still there.
    void Kill() override;
    // Switching the bomb off removes it without an explosion.
    void Enable(bool value) override;

    DamageData& Damage() override { return damage_; }
    const std::shared_ptr<ValueData>& HealthData() const { return healthData_; }
    railguard::Team Team() const override { return team_; }
    bool IsDead() const override { return isDead_; }
    // None while flying and once fallen away.
    Unit* Target() const { return target_.Get(); }
    bool IsActivated() const { return Target() != nullptr; }
    platform::Transform& CurrentTransform() const override { return GetTransform(); }
    platform::Transform* TargetPoint() const override { return &GetTransform(); }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnContact(const platform::Contact& contact) override;
    void OnDestroy() override;

private:
    platform::Rigidbody* Body() const;
    void StickTo(Unit& unit, const platform::Contact& contact);
    void Target_OnDie(Unit& unit);
    void Unstick();

    DamageData damage_;
    std::shared_ptr<ValueData> healthData_;
    railguard::Team team_;
    bool isDead_ = false;
    platform::Ref<Unit> target_;
};

}  // namespace railguard
