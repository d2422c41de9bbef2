#pragma once

#include <memory>
#include <vector>

#include "combat/AutoCannon.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "world/Rotate.h"

namespace railguard {

// An autocannon whose barrels spin up before each burst and stop after it.
class Minigun : public AutoCannon {
public:
    std::vector<platform::Ref<Rotate>> gunBarrelRotatePivots;
    // Started with each salvo; the gun never stops it.
    platform::Ref<platform::AudioSource> rotateSFX;

    template <class V>
    void VisitFields(V& v) {
        AutoCannon::VisitFields(v);
        v("gunBarrelRotatePivots", gunBarrelRotatePivots);
        v("rotateSFX", rotateSFX);
    }

    // Also stops the barrels spinning.
    void StopShooting() override;

protected:
    platform::Routine ShootRoutine(platform::Ref<ITargetable> target) override;

private:
    platform::Routine Salvo(std::shared_ptr<const AutoCannonShootData> shootData);
    void Spin(bool active);
};

}  // namespace railguard
