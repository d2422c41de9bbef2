/*
 * Describes cargo as content stores it and turns it into runtime data: VisitFields binds the
 * authored fields, and GetData makes the installable item for a team.
 */
#pragma once

#include "data/Enumerations.h"
#include "data/PlugableTemplateData.h"
#include "platform/content/AssetRef.h"
#include "platform/content/Prototype.h"

namespace railguard {

// An authored cargo item: the slot size it needs and its container prototype.
class CargoTemplateData : public PlugableTemplateData {
public:
    PlugableKey Key() const override { return PlugableKey(SlotType::Cargo, id); }
    railguard::CargoSlotType CargoSlotType() const { return slotType_; }
    const platform::Prototype* Prototype() const override { return prototype_.Get(); }

    template <class V>
    void VisitFields(V& v) {
        // A member template cannot be virtual, so each level has to call its base by hand; without
        // this call the inherited fields would not be visited.
        PlugableTemplateData::VisitFields(v);
        v("slotType", slotType_);
        v("prototype", prototype_);
    }

private:
    railguard::CargoSlotType slotType_ = railguard::CargoSlotType::Small;
    platform::AssetRef<platform::Prototype> prototype_;
};

class ContainerCargoTemplate final : public CargoTemplateData {
public:
    std::shared_ptr<IPlugable> GetData(Team team) const override;

    template <class V>
    void VisitFields(V& v) {
        CargoTemplateData::VisitFields(v);
    }
};

}  // namespace railguard
