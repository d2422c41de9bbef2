#pragma once

#include <memory>
#include <vector>

#include "abilities/BattleSide.h"
#include "data/DamageData.h"
#include "data/Team.h"
#include "platform/content/AssetRef.h"
#include "platform/content/Prototype.h"
#include "platform/core/Component.h"

namespace railguard {

class ValueData;

// Throws sticky bombs out of the flank that faces the enemy: the player's train fights on its
// left, the enemy's on its right. Every bomb it throws shares the one health record.
class StickyBombLauncher : public platform::Behaviour {
public:
    platform::AssetRef<platform::Prototype> bombPrototype;
    // Element 0 is the player's flank, element 1 the enemy's.
    std::vector<BattleSide> launchPosition;
    // Units per second.
    float bombSpeed = 0.0f;

    template <class V>
    void VisitFields(V& v) {
        v("bombPrototype", bombPrototype);
        v("launchPosition", launchPosition);
        v("bombSpeed", bombSpeed);
    }

    void Init(railguard::Team team, std::shared_ptr<ValueData> health, DamageData damageData);
    // False, and nothing thrown, without a bomb or a launch point for the side.
    bool Launch();

    const DamageData& Damage() const { return damage_; }
    const std::shared_ptr<ValueData>& HealthData() const { return healthData_; }
    railguard::Team Team() const { return team_; }

    void OnCreate() override;

private:
    const BattleSide* CurrentSide() const;

    DamageData damage_;
    std::shared_ptr<ValueData> healthData_;
    railguard::Team team_;
    int currentSide_ = -1;
};

}  // namespace railguard
