/*
 * Turns contacts into damage on a shared health record and reports what came of it. A contact with
 * a tagged dealer reaches TakeDamage, which lowers the health, books the loss in two engine
 * globals, raises OnTakeDamage and calls Die once the record is depleted. Init supplies the team
 * and the record, and hands that same record to the health bars. Switching the unit on or off
 * updates the target registry, and a press offers the unit to the current selector.
 */
#include "combat/Unit.h"

#include <algorithm>

#include "combat/DamageTally.h"
#include "combat/GameTagsAndLayers.h"
#include "combat/IDamageDealer.h"
#include "combat/ITargetSelector.h"
#include "combat/Targets.h"
#include "combat/TeamLayers.h"
#include "combat/WeaponStats.h"
#include "data/DamageData.h"
#include "data/ValueData.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/Device.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<Unit> kRegistration("Unit");
}

void Unit::Init(railguard::Team team, std::shared_ptr<ValueData> healthData) {
    team_ = team;
    TeamLayers::MarkBody(GetSceneObject(), team_);
    healthData_ = std::move(healthData);
    // A unit given no record counts as dead too.
    isDead_ = !healthData_ || healthData_->IsDepleted();
    for (const auto& bar : hudHP) {
        if (bar) {
            bar->Init(healthData_);
        }
    }
}

void Unit::TakeDamage(DamageData& damageData) {
    // Before Init there is no health record to hurt.
    if (isDead_ || !healthData_) {
        return;
    }
    const auto amount = static_cast<float>(damageData.TotalDamage());
    const float before = healthData_->CurrentValue();
    healthData_->SetCurrentValue(before - amount);
    // Only the health really lost counts: an overkill does no more than the unit had.
    const float lost = std::min(amount, std::max(before, 0.0f));
    // With 30 health left and 50 damage, both counters get 30.
    GetEngine().Global<DamageTally>().Record(team_, lost);
    GetEngine().Global<WeaponStats>().Hit(damageData.Source(), lost);
    // Raised before the death check, so on the final hit handlers see the lowered health while
    // IsDead is still false.
    OnTakeDamage.Raise(*this, damageData);
    if (healthData_->IsDepleted()) {
        Die();
    }
}

void Unit::Kill() {
    if (healthData_) {
        healthData_->SetCurrentValue(0.0f);
    }
    Die();
}

void Unit::Enable(bool value) {
    SetEnabled(value);
}

void Unit::ShowHUD(bool active) {
    for (const auto& bar : hudHP) {
        if (bar) {
            bar->GetSceneObject().SetActive(active);
        }
    }
}

void Unit::Die() {
    // Set before the event, so a handler that damages this unit again is turned away by TakeDamage
    // and cannot cause a second death.
    isDead_ = true;
    OnDie.Raise(*this);
    if (team_.IsPlayer()) {
        GetEngine().Global<platform::Device>().Vibrate();
    }
}

void Unit::OnEnable() {
    // Listing follows the switch, not the health: Die does not remove the unit, so readers of the
    // list must test for death themselves.
    Targets::Add(*this);
}

void Unit::OnDisable() {
    Targets::Remove(*this);
}

void Unit::OnContact(const platform::Contact& contact) {
    if (isDead_ || !contact.rigidbody) {
        return;
    }
    platform::SceneObject& other = contact.rigidbody->GetSceneObject();
    if (!other.CompareTag(GameTagsAndLayers::DAMAGE_DEALER_TAG)) {
        return;
    }
    // The tag alone is not enough; a tagged object without a dealer component does no damage.
    if (auto* dealer = other.GetComponent<IDamageDealer>()) {
        TakeDamage(dealer->Damage());
    }
}

void Unit::OnPointerDown(const platform::PointerEventData&) {
    if (ITargetSelector* selector = ITargetSelector::Current()) {
        selector->SetTarget(*this);
    }
}

}  // namespace railguard
