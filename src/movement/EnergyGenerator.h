#pragma once

#include <memory>

#include "platform/core/Component.h"

namespace railguard {

class ValueData;

// Owns a train's battle energy during a battle: refills it over time once started, and is
// the only way anything spends or adds it. The energy record is the very one held by the
// locomotive's runtime data, so its subscribers (the energy bar) see every change.
class EnergyGenerator : public platform::Behaviour {
public:
    template <class V>
    void VisitFields(V&) {}

    void Init(std::shared_ptr<ValueData> battleEnergy, float regeneratePerSecond);
    void StartRegeneration() { isRegenerating_ = true; }
    void StopRegeneration() { isRegenerating_ = false; }
    // Each of these writes the value, raising its change event even when nothing changes.
    void ResetEnergy();
    // The result is clamped to [0, maximum].
    void AddEnergy(float amount);
    void RemoveEnergy(float amount);

    // None before Init.
    const std::shared_ptr<ValueData>& BattleEnergy() const { return battleEnergy_; }
    float RegeneratePerSecond() const { return regeneratePerSecond_; }
    bool IsRegenerating() const { return isRegenerating_; }

    void OnUpdate() override;

private:
    void SetClamped(float value);

    std::shared_ptr<ValueData> battleEnergy_;
    float regeneratePerSecond_ = 0.0f;
    bool isRegenerating_ = false;
};

}  // namespace railguard
