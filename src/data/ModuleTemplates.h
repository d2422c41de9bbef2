#pragma once

#include <memory>

#include "data/AbilityData.h"
#include "data/ModuleTemplateData.h"
#include "data/ShootData.h"

// The authored module kinds, each named by its "type" in the plugable collection. Shoot and
// ability data are shared with every module made from the template.
namespace railguard {

// A gun template with shoot data of type S.
template <class S>
class ShootingModuleTemplate : public GunModuleTemplate {
public:
    const std::shared_ptr<const S>& ShootData() const { return shootData_; }

    template <class V>
    void VisitFields(V& v) {
        GunModuleTemplate::VisitFields(v);
        v("shootData", shootData_);
    }

private:
    std::shared_ptr<const S> shootData_ = std::make_shared<const S>();
};

class CannonModuleTemplate final : public ShootingModuleTemplate<CannonShootData> {
public:
    std::shared_ptr<IPlugable> GetData(Team team) const override;
};

// Also the minigun: an autocannon with long bursts and a short interval.
class AutoCannonModuleTemplate final : public ShootingModuleTemplate<AutoCannonShootData> {
public:
    std::shared_ptr<IPlugable> GetData(Team team) const override;
};

class MortarModuleTemplate final : public ShootingModuleTemplate<MortarShootData> {
public:
    std::shared_ptr<IPlugable> GetData(Team team) const override;
};

class RocketLauncherModuleTemplate final : public ShootingModuleTemplate<RocketLauncherShootData> {
public:
    std::shared_ptr<IPlugable> GetData(Team team) const override;
};

class RailgunModuleTemplate final : public ShootingModuleTemplate<CannonShootData> {
public:
    std::shared_ptr<IPlugable> GetData(Team team) const override;
};

class MissilePODModuleTemplate final : public GunModuleTemplate {
public:
    const std::shared_ptr<const railguard::MissilePODAbilityData>& MissilePODAbilityData() const {
        return abilityData_;
    }
    std::shared_ptr<IPlugable> GetData(Team team) const override;

    template <class V>
    void VisitFields(V& v) {
        GunModuleTemplate::VisitFields(v);
        v("missilePODAbilityData", abilityData_);
    }

private:
    std::shared_ptr<const railguard::MissilePODAbilityData> abilityData_ =
        std::make_shared<const railguard::MissilePODAbilityData>();
};

class RocketBarragePODModuleTemplate final : public ShootingModuleTemplate<RocketLauncherShootData> {
public:
    const std::shared_ptr<const railguard::RocketBarragePODAbilityData>& RocketBarragePODAbilityData() const {
        return abilityData_;
    }
    std::shared_ptr<IPlugable> GetData(Team team) const override;

    template <class V>
    void VisitFields(V& v) {
        ShootingModuleTemplate::VisitFields(v);
        v("rocketBarragePODAbilityData", abilityData_);
    }

private:
    std::shared_ptr<const railguard::RocketBarragePODAbilityData> abilityData_ =
        std::make_shared<const railguard::RocketBarragePODAbilityData>();
};

class AntiMissileModuleTemplate final : public ModuleTemplateData {
public:
    float Range() const { return range_; }
    float DestroyDuration() const { return destroyDuration_; }
    std::shared_ptr<IPlugable> GetData(Team team) const override;

    template <class V>
    void VisitFields(V& v) {
        ModuleTemplateData::VisitFields(v);
        v("range", range_);
        v("destroyDuration", destroyDuration_);
    }

private:
    float range_ = 0.0f;
    float destroyDuration_ = 0.0f;
};

class JammerTemplate final : public ModuleTemplateData {
public:
    std::shared_ptr<IPlugable> GetData(Team team) const override;
};

}  // namespace railguard
