#include "abilities/StickyBomb.h"

#include <cmath>
#include <utility>

#include <glm/geometric.hpp>

#include "combat/GameTagsAndLayers.h"
#include "combat/Targets.h"
#include "data/ValueData.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Math3D.h"
#include "platform/core/Transform.h"
#include "platform/physics/Contact.h"

namespace railguard {

namespace {

const platform::ComponentRegistration<StickyBomb> kRegistration("StickyBomb");

// How far off the surface a stuck bomb sits, along the contact normal.
constexpr float kSurfaceOffset = 0.2f;

// Facing into a floor or a ceiling has no answer with world up as up; take world forward.
glm::quat FacingInto(glm::vec3 normal) {
    const glm::vec3 forward = -normal;
    const glm::vec3 up =
        std::abs(glm::dot(forward, glm::vec3(0, 1, 0))) > 0.999f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    return platform::Math3D::LookRotation(forward, up);
}

}  // namespace

platform::Rigidbody* StickyBomb::Body() const {
    return rigidBody ? rigidBody.Get() : GetComponent<platform::Rigidbody>();
}

void StickyBomb::OnCreate() {
    if (activatedLight) {
        activatedLight->SetActive(false);
    }
}

void StickyBomb::Launch(std::shared_ptr<ValueData> health, DamageData damage, glm::vec3 velocity) {
    healthData_ = std::move(health);
    damage_ = std::move(damage);
    if (platform::Rigidbody* body = Body()) {
        body->SetKinematic(false);
        body->SetUseGravity(false);
        body->SetVelocity(velocity);
    }
}

void StickyBomb::OnEnable() {
    Targets::Add(*this);
}

void StickyBomb::OnDisable() {
    Targets::Remove(*this);
}

void StickyBomb::OnDestroy() {
    if (Unit* unit = target_.Get()) {
        unit->OnDie.Unsubscribe(this, &StickyBomb::Target_OnDie);
    }
}

void StickyBomb::OnContact(const platform::Contact& contact) {
    if (isDead_) {
        return;
    }
    if (!IsActivated()) {
        for (const auto& trail : trailRenderers) {
            if (trail) {
                trail->SetEnabled(false);
            }
        }
        // A carriage's hull is a collider with no body of its own and its unit beside it: the
        // bomb sticks to it as to a unit's body, or it would never stick to a carriage.
        Unit* unit = contact.object ? contact.object->GetComponent<Unit>() : nullptr;
        if (!contact.rigidbody && !unit) {
            return;
        }
        // A wreck has nothing left to blow up: the bomb drops off it as off any other body.
        if (unit && !unit->IsDead()) {
            StickTo(*unit, contact);
        } else if (platform::Rigidbody* body = Body()) {
            body->SetUseGravity(true);
        }
        return;
    }
    if (!contact.rigidbody) {
        return;
    }
    platform::SceneObject& other = contact.rigidbody->GetSceneObject();
    if (!other.CompareTag(GameTagsAndLayers::DAMAGE_DEALER_TAG)) {
        return;
    }
    if (auto* dealer = other.GetComponent<IDamageDealer>()) {
        TakeDamage(dealer->Damage());
    }
}

void StickyBomb::StickTo(Unit& unit, const platform::Contact& contact) {
    if (activatedLight) {
        activatedLight->SetActive(true);
    }
    target_ = &unit;
    team_ = unit.Team();
    unit.OnDie.Subscribe(this, &StickyBomb::Target_OnDie);
    if (plugVFX) {
        plugVFX->Play();
    }
    if (plugSFX) {
        plugSFX->Play();
    }
    const platform::ContactPoint& point = contact.points.front();
    platform::Transform& transform = GetTransform();
    transform.SetParent(&contact.object->GetTransform(), true);
    transform.SetPosition(point.point + point.normal * kSurfaceOffset);
    transform.SetRotation(FacingInto(point.normal));
    if (platform::Rigidbody* body = Body()) {
        body->SetKinematic(true);
        body->SetDetectionMode(platform::CollisionDetectionMode::ContinuousSpeculative);
    }
}

void StickyBomb::Target_OnDie(Unit&) {
    Unstick();
}

void StickyBomb::Unstick() {
    if (Unit* unit = target_.Get()) {
        unit->OnDie.Unsubscribe(this, &StickyBomb::Target_OnDie);
    }
    target_ = nullptr;
    // Nobody's enemy again, so no gun wastes a shot on it.
    team_ = railguard::Team();
    if (activatedLight) {
        activatedLight->SetActive(false);
    }
    GetTransform().SetParent(nullptr, true);
    if (platform::Rigidbody* body = Body()) {
        body->SetKinematic(false);
        body->SetUseGravity(true);
    }
}

void StickyBomb::TakeDamage(DamageData& damageData) {
    if (!IsActivated() || isDead_ || !healthData_) {
        return;
    }
    healthData_->SetCurrentValue(healthData_->CurrentValue() - static_cast<float>(damageData.TotalDamage()));
    if (healthData_->IsDepleted()) {
        Kill();
    }
}

void StickyBomb::Kill() {
    if (isDead_) {
        return;
    }
    isDead_ = true;
    if (Unit* unit = target_.Get()) {
        unit->TakeDamage(damage_);
    }
    platform::Engine& engine = GetEngine();
    if (const platform::Prototype* effect = explosionEffect.Get()) {
        platform::SceneObject& boom = effect->Instantiate(engine);
        boom.GetTransform().SetPosition(GetTransform().Position());
        boom.GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
        boom.SetActive(true);
    }
    engine.Destroy(GetSceneObject());
}

void StickyBomb::Enable(bool value) {
    if (!value) {
        GetEngine().Destroy(GetSceneObject());
    }
}

}  // namespace railguard
