#pragma once

#include "combat/IDamageDealer.h"
#include "data/DamageData.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/Rigidbody.h"

namespace railguard {

// A physics body that carries a damage record: the unit it touches reads the record and takes
// the damage. Its body is tagged "DamageDealer" in content.
class Projectile : public platform::Behaviour, public IDamageDealer {
public:
    DamageData& Damage() override { return damage_; }
    // The body on the projectile's own object, found on first use.
    platform::Rigidbody* RigidBody();

protected:
    void SetDamage(DamageData damage) { damage_ = std::move(damage); }

private:
    DamageData damage_;
    platform::Ref<platform::Rigidbody> rigidBody_;
};

}  // namespace railguard
