#pragma once

#include <memory>

#include "abilities/BarrageSide.h"
#include "data/DamageData.h"
#include "data/ShootData.h"
#include "data/Team.h"
#include "platform/core/Component.h"

namespace railguard {

// The fixed cannons of a barrage carriage. Only the flank facing the enemy fires (the
// player's train fights on its left, the enemy's on its right); each of its cannons fires a
// salvo along its barrel, and a cannon still in its last salvo lets a call pass.
class CannonBarrageLauncher : public platform::Behaviour {
public:
    BarrageSide leftSide;
    BarrageSide rightSide;

    template <class V>
    void VisitFields(V& v) {
        v("leftSide", leftSide);
        v("rightSide", rightSide);
    }

    // Readies the cannons of the flank in use with the barrage's damage and salvo timing.
    void Init(railguard::Team team, DamageData damageData, std::shared_ptr<const CannonShootData> shootData);
    // Every idle cannon of the flank in use starts its salvo.
    void Launch();

    const DamageData& Damage() const { return damage_; }
    const std::shared_ptr<const CannonShootData>& ShootData() const { return shootData_; }
    railguard::Team Team() const { return team_; }
    // None before Init.
    const BarrageSide* CurrentLaunchSide() const { return currentLaunchSide_; }

    void OnCreate() override;

private:
    DamageData damage_;
    std::shared_ptr<const CannonShootData> shootData_;
    railguard::Team team_;
    const BarrageSide* currentLaunchSide_ = nullptr;
};

}  // namespace railguard
