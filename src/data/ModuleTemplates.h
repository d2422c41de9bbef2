/*
 * Binds each module kind to the authored fields it reads and the runtime record it produces.
 * Fields are read down the VisitFields chain, from the common template fields to the kind's own.
 * GetData, supplied by ModuleKind, then passes the filled template and a team to the runtime
 * type's constructor. Shoot and ability data sit behind shared pointers to const, so modules share
 * one block of numbers without changing it through them.
 */
#pragma once

#include <memory>

#include "data/AbilityData.h"
#include "data/ModuleDataKinds.h"
#include "data/ModuleKind.h"
#include "data/ModuleTemplateData.h"
#include "data/ShootData.h"

// The authored module kinds, each named by its "type" in the plugable collection (registered in
// ModuleTemplates.cpp) and making its runtime data of ModuleDataKinds.h. Shoot and ability data
// are shared with every module made from the template.
namespace railguard {

// A gun template with shoot data of type S.
template <class S>
class ShootingModuleTemplate : public GunModuleTemplate {
public:
    const std::shared_ptr<const S>& ShootData() const { return shootData_; }

    template <class V>
    void VisitFields(V& v) {
        // VisitFields is not virtual and hides the base version, so without this call the damage
        // and all common fields would go unread.
        GunModuleTemplate::VisitFields(v);
        v("shootData", shootData_);
    }

private:
    // Starts as a default object, so ShootData() is not null even on a template whose fields were
    // never visited.
    std::shared_ptr<const S> shootData_ = std::make_shared<const S>();
};

class CannonModuleTemplate final
    : public ModuleKind<CannonModuleTemplate, ShootingModuleTemplate<CannonShootData>, CannonModuleData> {};

// Also the minigun: an autocannon with long bursts and a short interval.
class AutoCannonModuleTemplate final
    : public ModuleKind<AutoCannonModuleTemplate, ShootingModuleTemplate<AutoCannonShootData>,
                        AutoCannonModuleData> {};

class MortarModuleTemplate final
    : public ModuleKind<MortarModuleTemplate, ShootingModuleTemplate<MortarShootData>, MortarModuleData> {};

class RocketLauncherModuleTemplate final
    : public ModuleKind<RocketLauncherModuleTemplate, ShootingModuleTemplate<RocketLauncherShootData>,
                        RocketLauncherModuleData> {};

// Reuses the cannon's shoot data, so it has no burst or homing fields.
class RailgunModuleTemplate final
    : public ModuleKind<RailgunModuleTemplate, ShootingModuleTemplate<CannonShootData>, RailgunModuleData> {};

// Derives from GunModuleTemplate directly: it has damage but no shoot data, and its ability data
// takes that place.
class MissilePODModuleTemplate final
    : public ModuleKind<MissilePODModuleTemplate, GunModuleTemplate, MissilePODModuleData> {
public:
    // The type needs its railguard:: prefix because the method of the same name hides it inside
    // this class.
    const std::shared_ptr<const railguard::MissilePODAbilityData>& MissilePODAbilityData() const {
        return abilityData_;
    }

    template <class V>
    void VisitFields(V& v) {
        GunModuleTemplate::VisitFields(v);
        v("missilePODAbilityData", abilityData_);
    }

private:
    std::shared_ptr<const railguard::MissilePODAbilityData> abilityData_ =
        std::make_shared<const railguard::MissilePODAbilityData>();
};

// Carries both rocket shoot data, with its burst and homing fields, and ability data.
class RocketBarragePODModuleTemplate final
    : public ModuleKind<RocketBarragePODModuleTemplate, ShootingModuleTemplate<RocketLauncherShootData>,
                        RocketBarragePODModuleData> {
public:
    const std::shared_ptr<const railguard::RocketBarragePODAbilityData>& RocketBarragePODAbilityData() const {
        return abilityData_;
    }

    template <class V>
    void VisitFields(V& v) {
        ShootingModuleTemplate<RocketLauncherShootData>::VisitFields(v);
        v("rocketBarragePODAbilityData", abilityData_);
    }

private:
    std::shared_ptr<const railguard::RocketBarragePODAbilityData> abilityData_ =
        std::make_shared<const railguard::RocketBarragePODAbilityData>();
};

// Built on ModuleTemplateData, so it has health but no damage field.
class AntiMissileModuleTemplate final
    : public ModuleKind<AntiMissileModuleTemplate, ModuleTemplateData, AntiMissileModuleData> {
public:
    float Range() const { return range_; }
    float DestroyDuration() const { return destroyDuration_; }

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

// Adds no fields, so the inherited VisitFields reads everything it has.
class JammerTemplate final : public ModuleKind<JammerTemplate, ModuleTemplateData, JammerModuleData> {};

}  // namespace railguard
