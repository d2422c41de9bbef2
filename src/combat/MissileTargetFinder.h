#pragma once

#include "combat/ITargetFinder.h"
#include "data/Team.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace railguard {

class IMissile;

// The anti-missile system's finder: picks the nearest enemy rocket or missile in flight from
// Missiles, measuring from its own position. It has no off switch: a dead anti-missile module
// is stopped by its gun state machine.
class MissileTargetFinder : public platform::Component, public ITargetFinder {
public:
    template <class V>
    void VisitFields(V&) {}

    void Init(railguard::Team team, float range);

    // None once the missile is destroyed, so a finder that held it while idle reads it as gone.
    ITargetable* Target() const override;
    bool HasTarget() const override { return Target() != nullptr; }
    bool InRange() const override;
    void DetectTarget() override;
    void ForgetTarget() override { target_ = nullptr; }

    railguard::Team Team() const { return team_; }
    float Range() const { return range_; }

private:
    platform::Ref<IMissile> target_;
    railguard::Team team_;
    float range_ = 0.0f;
};

}  // namespace railguard
