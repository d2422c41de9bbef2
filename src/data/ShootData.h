#pragma once

#include <cstdint>

#include "data/HomingData.h"

// The fire-control numbers of the guns, authored once per template and shared by every
// module made from it. Times are in seconds.
namespace railguard {

class CannonShootData {
public:
    virtual ~CannonShootData() = default;

    // Wait before the first shot of a firing run.
    float ShotDelay() const { return shotDelay_; }
    // Wait between shots or bursts.
    float ShotInterval() const { return shotInterval_; }
    // The distance handed to each projectile shot.
    std::int32_t ShotDistance() const { return shotDistance_; }
    // Targeting range; also the railgun's beam length.
    float Range() const { return range_; }
    // Radius of the random spread of projectile shots.
    float ScatterRadius() const { return scatterRadius_; }

    template <class V>
    void VisitFields(V& v) {
        v("shotDelay", shotDelay_);
        v("shotInterval", shotInterval_);
        v("shotDistance", shotDistance_);
        v("range", range_);
        v("scatterRadius", scatterRadius_);
    }

private:
    float shotDelay_ = 0.0f;
    float shotInterval_ = 0.0f;
    std::int32_t shotDistance_ = 10;
    float range_ = 10.0f;
    float scatterRadius_ = 0.0f;
};

class AutoCannonShootData : public CannonShootData {
public:
    std::int32_t BurstCount() const { return burstCount_; }
    float BurstInterval() const { return burstInterval_; }

    template <class V>
    void VisitFields(V& v) {
        CannonShootData::VisitFields(v);
        v("burstCount", burstCount_);
        v("burstInterval", burstInterval_);
    }

private:
    std::int32_t burstCount_ = 0;
    float burstInterval_ = 0.0f;
};

class RocketLauncherShootData : public AutoCannonShootData {
public:
    const railguard::HomingData& HomingData() const { return homingData_; }

    template <class V>
    void VisitFields(V& v) {
        AutoCannonShootData::VisitFields(v);
        v("homingData", homingData_);
    }

private:
    railguard::HomingData homingData_;
};

class MortarShootData : public CannonShootData {
public:
    // The launch angle the mortar's ballistic speed uses.
    float ShootAngle() const { return shootAngle_; }

    template <class V>
    void VisitFields(V& v) {
        CannonShootData::VisitFields(v);
        v("shootAngle", shootAngle_);
    }

private:
    float shootAngle_ = 1.0f;
};

}  // namespace railguard
