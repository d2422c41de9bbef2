#pragma once

#include "data/DamageData.h"
#include "data/Enumerations.h"
#include "data/PlugableTemplateData.h"
#include "data/ValueData.h"
#include "platform/content/AssetRef.h"
#include "platform/content/Prototype.h"

namespace railguard {

// An authored module: the slot size it needs, its health and its prototype.
class ModuleTemplateData : public PlugableTemplateData {
public:
    PlugableKey Key() const override { return PlugableKey(SlotType::Module, id); }
    railguard::ModuleSlotType ModuleSlotType() const { return slotType_; }
    const platform::Prototype* Prototype() const override { return prototype_.Get(); }
    // A fresh clone on every call.
    std::shared_ptr<ValueData> HealthData() const { return healthData_.Clone(); }

    template <class V>
    void VisitFields(V& v) {
        PlugableTemplateData::VisitFields(v);
        v("slotType", slotType_);
        v("healthData", healthData_);
        v("prototype", prototype_);
    }

private:
    railguard::ModuleSlotType slotType_ = railguard::ModuleSlotType::Small;
    ValueData healthData_;
    platform::AssetRef<platform::Prototype> prototype_;
};

// An authored module that deals damage; each module made from it clones `damage`.
class GunModuleTemplate : public ModuleTemplateData {
public:
    // A fresh clone on every call.
    railguard::DamageData DamageData() const { return damage_.Clone(); }

    template <class V>
    void VisitFields(V& v) {
        ModuleTemplateData::VisitFields(v);
        v("damage", damage_);
    }

private:
    railguard::DamageData damage_;
};

}  // namespace railguard
