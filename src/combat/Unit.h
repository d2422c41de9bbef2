#pragma once

#include <memory>
#include <vector>

#include "combat/HUD_HP.h"
#include "combat/IDamageable.h"
#include "combat/IEnabled.h"
#include "combat/IKillable.h"
#include "combat/ITargetable.h"
#include "data/Team.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/input/IPointerDownHandler.h"

namespace railguard {

class DamageData;
class ValueData;

// The damageable, targetable body of a carriage or a combat module. It works on the health
// record of the runtime data it is given (damage in battle is damage to that data), takes
// hits from contacts with bodies tagged "DamageDealer", dies once when its health is
// depleted, and is listed in Targets while it is switched on.
class Unit : public platform::Behaviour,
             public ITargetable,
             public IDamageable,
             public IKillable,
             public IEnabled,
             public platform::IPointerDownHandler {
public:
    platform::Ref<platform::Transform> targetPoint;
    // None, one or several.
    std::vector<platform::Ref<HUD_HP>> hudHP;

    template <class V>
    void VisitFields(V& v) {
        v("targetPoint", targetPoint);
        v("hudHP", hudHP);
    }

    // Raised once per death, and again by every further Kill.
    platform::Event<Unit&> OnDie;
    // Raised after each accepted hit.
    platform::Event<Unit&, DamageData&> OnTakeDamage;

    // Starts dead, without raising anything, when the health is already depleted.
    void Init(railguard::Team team, std::shared_ptr<ValueData> healthData);
    // Ignored once dead. No armour and no clamping: health may go negative.
    void TakeDamage(DamageData& damageData) override;
    // Health to 0, then death, whether or not the unit was already dead.
    void Kill() override;
    void Enable(bool value) override;
    // Shows or hides every health bar's object.
    void ShowHUD(bool active);

    platform::Transform& CurrentTransform() const override { return GetTransform(); }
    platform::Transform* TargetPoint() const override { return targetPoint.Get(); }
    railguard::Team Team() const override { return team_; }
    bool IsDead() const override { return isDead_; }
    // None before Init.
    const std::shared_ptr<ValueData>& HealthData() const { return healthData_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnContact(const platform::Contact& contact) override;
    void OnPointerDown(const platform::PointerEventData& event) override;

private:
    void Die();

    std::shared_ptr<ValueData> healthData_;
    railguard::Team team_;
    bool isDead_ = false;
};

}  // namespace railguard
