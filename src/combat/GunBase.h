#pragma once

#include <utility>

#include "combat/Gun.h"
#include "combat/GunBarrel.h"
#include "combat/IEnabled.h"
#include "combat/ITargetable.h"
#include "data/DamageData.h"
#include "platform/content/AssetRef.h"
#include "platform/content/Prototype.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace railguard {

// A gun that fires pooled objects of type T (its projectile prototype) from its barrels in
// salvos: one salvo routine at a time, which sets the gun shooting until it ends. Each kind
// says what a salvo is in ShootRoutine.
template <class T>
class GunBase : public Gun, public IEnabled {
public:
    platform::AssetRef<platform::Prototype> projectile;
    GunBarrel gunBarrel;

    // For the kinds' VisitFields.
    template <class V>
    void VisitGunFields(V& v) {
        v("projectile", projectile);
        v("gunBarrel", gunBarrel);
    }

    // Starts a salvo unless one is running. A switched-off gun (its module is dead) starts
    // none.
    void Shoot(ITargetable& target) override { StartSalvo(platform::Ref<ITargetable>(&target)); }

    void StopShooting() override {
        if (shootingRoutine_) {
            StopRoutine(shootingRoutine_);
            shootingRoutine_ = {};
        }
        SetIsShooting(false);
    }

    // Only flags the component: a running salvo goes on until the gun states stop it.
    void Enable(bool value) override { SetEnabled(value); }

    const railguard::DamageData& DamageData() const { return damageData_; }

protected:
    // A salvo; it ends by setting the gun not shooting. The target may be gone by any wait.
    // An empty routine fires nothing.
    virtual platform::Routine ShootRoutine(platform::Ref<ITargetable> target) = 0;

    void SetDamageData(railguard::DamageData damageData) { damageData_ = std::move(damageData); }

    // Shoot's work; a kind whose salvo needs no target may start one with none.
    void StartSalvo(platform::Ref<ITargetable> target) {
        if (!IsReady() || !Enabled()) {
            return;
        }
        SetIsShooting(true);
        if (shootingRoutine_) {
            StopRoutine(shootingRoutine_);
        }
        shootingRoutine_ = StartRoutine(ShootRoutine(std::move(target)));
        // Nothing to run (no shoot data yet, or the gun's object is inactive): no salvo.
        if (!shootingRoutine_) {
            SetIsShooting(false);
        }
    }

private:
    platform::RoutineHandle shootingRoutine_;
    railguard::DamageData damageData_;
};

}  // namespace railguard
