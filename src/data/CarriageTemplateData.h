/*
 * Holds a carriage as content describes it, filled through VisitFields and read through the
 * accessors. Health and energy are handed out as clones, so a runtime carriage that takes damage
 * leaves the template unchanged, while texts and slots are returned by reference. A slot entry can
 * be null; CarriageCollection::Validate reports those.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/Enumerations.h"
#include "data/SlotTemplate.h"
#include "data/ValueData.h"
#include "platform/content/AssetRef.h"
#include "platform/content/Prototype.h"

namespace railguard {

// An authored carriage: its health, the energy it draws from the locomotive and its slots
// in slot order.
class CarriageTemplateData {
public:
    // CarriageCollection::Carriages leaves inactive entries out, but GetCarriage still finds them
    // by id.
    bool IsActive() const { return isActive_; }
    const std::string& Name() const { return name_; }
    const std::string& Description() const { return description_; }
    std::int32_t ID() const { return id_; }
    const std::string& Ico() const { return ico_; }
    const platform::Prototype* Prototype() const { return prototype_.Get(); }
    // Fresh clones on every call.
    std::shared_ptr<ValueData> Health() const { return health_.Clone(); }
    std::shared_ptr<ValueData> EnergyData() const { return energyData_.Clone(); }
    std::int32_t RequiredEnergy() const { return requiredEnergy_; }
    railguard::ArmorType ArmorType() const { return armorType_; }
    const std::vector<std::unique_ptr<SlotTemplate>>& Slots() const { return slots_; }

    template <class V>
    void VisitFields(V& v) {
        v("name", name_);
        v("description", description_);
        v("isActive", isActive_);
        v("id", id_);
        v("ico", ico_);
        v("prototype", prototype_);
        v("health", health_);
        v("energyData", energyData_);
        v("requiredEnergy", requiredEnergy_);
        v("armorType", armorType_);
        // CarriageCollection::Validate spells this name out in its error pointers, so the two must
        // change together.
        v("slots", slots_);
    }

private:
    std::string name_;
    std::string description_;
    bool isActive_ = true;
    // Two entries both left at 0 count as duplicates when the collection is validated.
    std::int32_t id_ = 0;
    std::string ico_;
    platform::AssetRef<platform::Prototype> prototype_;
    ValueData health_;
    ValueData energyData_;
    std::int32_t requiredEnergy_ = 0;
    railguard::ArmorType armorType_ = railguard::ArmorType::None;
    // The unique_ptr entries make a template impossible to copy; pass it by reference or move it.
    std::vector<std::unique_ptr<SlotTemplate>> slots_;
};

}  // namespace railguard
