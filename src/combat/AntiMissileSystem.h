#pragma once

#include "combat/Gun.h"
#include "combat/GunBarrelData.h"
#include "data/DamageSource.h"
#include "platform/core/Ref.h"
#include "platform/render/LineRenderer.h"

namespace railguard {

class IMissile;

// The missile defence's gun: paints one enemy rocket or missile with its laser and destroys it
// once it has been painted for DestroyDuration. It has no off switch of its own: a dead
// anti-missile module is stopped by its gun state machine.
class AntiMissileSystem : public Gun {
public:
    // Shot source, muzzle flash and fire sound.
    GunBarrelData gunBarrel;
    // Drawn in its own space along its forward axis; shows nothing between shots.
    platform::Ref<platform::LineRenderer> laser;

    template <class V>
    void VisitFields(V& v) {
        v("gunBarrel", gunBarrel);
        v("laser", laser);
    }

    void Init(float destroyDuration) { destroyDuration_ = destroyDuration; }
    float DestroyDuration() const { return destroyDuration_; }
    // The module its shots and kills are counted for.
    void SetSource(DamageSource source) { source_ = source; }

    bool IsReady() const override { return !IsShooting(); }
    // Starts painting `target` when it is a missile that is not dead; otherwise nothing.
    // Readiness is the caller's test.
    void Shoot(ITargetable& target) override;
    // The painted missile escapes: the laser goes out and nothing is destroyed.
    void StopShooting() override;

    void OnCreate() override;

private:
    platform::Routine ShootRoutine(platform::Ref<IMissile> missile);
    void HideLaser();

    float destroyDuration_ = 0.0f;
    DamageSource source_;
};

}  // namespace railguard
