#pragma once

namespace railguard {

class EnergyGenerator;

// A part of a train that spends or adds battle energy; the train hands it the locomotive's
// generator once it is built.
class IEnergyGeneratorObserver {
public:
    virtual ~IEnergyGeneratorObserver() = default;
    virtual railguard::EnergyGenerator* EnergyGenerator() const = 0;
    virtual void SetEnergyGenerator(railguard::EnergyGenerator* generator) = 0;
};

}  // namespace railguard
