#pragma once

#include <memory>
#include <vector>

#include "abilities/BarrageSide.h"
#include "combat/ProjectileBase.h"
#include "data/DamageData.h"
#include "data/ShootData.h"
#include "data/Team.h"
#include "platform/content/AssetRef.h"
#include "platform/content/Prototype.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/Routine.h"

namespace railguard {

// The fixed cannons of a barrage carriage. Only the flank facing the enemy fires (the
// player's train fights on its left, the enemy's on its right); each of its cannons fires one
// shell along its muzzle per salvo, and a cannon still in its last salvo lets a call pass.
class CannonBarrageLauncher : public platform::Behaviour {
public:
    // The shell every cannon fires, pooled.
    platform::AssetRef<platform::Prototype> projectile;
    BarrageSide leftSide;
    BarrageSide rightSide;

    template <class V>
    void VisitFields(V& v) {
        v("projectile", projectile);
        v("leftSide", leftSide);
        v("rightSide", rightSide);
    }

    void Init(railguard::Team team, DamageData damageData, std::shared_ptr<const CannonShootData> shootData);
    // Every idle cannon of the flank in use starts its salvo.
    void Launch();

    const DamageData& Damage() const { return damage_; }
    const std::shared_ptr<const CannonShootData>& ShootData() const { return shootData_; }
    railguard::Team Team() const { return team_; }
    // None before Init.
    const BarrageSide* CurrentLaunchSide() const;
    // Whether cannon `index` of the flank in use is still in a salvo.
    bool IsCannonBusy(std::size_t index) const { return index < busy_.size() && busy_[index]; }
    // Launch speed of a shell for the authored shot distance under the world's gravity.
    float ShellSpeed() const;

    void OnCreate() override;
    void OnDisable() override;

private:
    platform::Routine Salvo(std::size_t index);
    void Fire(const BarrageCannon& cannon);

    DamageData damage_;
    std::shared_ptr<const CannonShootData> shootData_;
    railguard::Team team_;
    enum class LaunchSide { None, Left, Right };
    LaunchSide currentLaunchSide_ = LaunchSide::None;
    std::vector<bool> busy_;
    std::shared_ptr<platform::ObjectPool<ProjectileBase>> pool_;
};

}  // namespace railguard
