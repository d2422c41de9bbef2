#pragma once

#include <cstdint>
#include <string>

// What an active ability costs: its cooldown and the battle energy spent on activation,
// read by the ability handler. Shared by every holder of the template.
namespace railguard {

class AbilityData {
public:
    virtual ~AbilityData() = 0;

    float Cooldown() const { return cooldown_; }
    std::int32_t BattleEnergyRequirement() const { return battleEnergyRequirement_; }
    const std::string& Ico() const { return ico_; }

    template <class V>
    void VisitFields(V& v) {
        v("cooldown", cooldown_);
        v("battleEnergyRequirement", battleEnergyRequirement_);
        v("ico", ico_);
    }

private:
    float cooldown_ = 0.0f;
    std::int32_t battleEnergyRequirement_ = 0;
    std::string ico_;
};

inline AbilityData::~AbilityData() = default;

// Held by the missile pod module templates.
class MissilePODAbilityData final : public AbilityData {};
// Held by the rocket barrage pod module templates.
class RocketBarragePODAbilityData final : public AbilityData {};
// Held by the cannon barrage ability of carriage prototypes.
class CannonBarrageAbilityData final : public AbilityData {};
// Held by the sticky-bomb ability of carriage prototypes.
class StickyBombAbilityData final : public AbilityData {};

}  // namespace railguard
