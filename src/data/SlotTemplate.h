#pragma once

#include <cstdint>
#include <memory>

#include "data/Enumerations.h"
#include "data/SlotData.h"

namespace railguard {

// One authored slot of a carriage template. `positionIndex` matches the slot to one of the
// carriage's slot points; GetData makes a new, empty runtime slot on every call.
// Authored with "type": "ModuleSlotTemplate" or "CargoSlotTemplate".
class SlotTemplate {
public:
    virtual ~SlotTemplate() = default;

    std::int32_t PositionIndex() const { return positionIndex_; }
    virtual SlotType Slot() const = 0;
    virtual std::unique_ptr<SlotData> GetData() const = 0;

    template <class V>
    void VisitFields(V& v) {
        v("positionIndex", positionIndex_);
    }

private:
    std::int32_t positionIndex_ = 0;
};

class ModuleSlotTemplate final : public SlotTemplate {
public:
    ModuleSlotType SlotSize() const { return slotType_; }
    SlotType Slot() const override { return SlotType::Module; }
    std::unique_ptr<SlotData> GetData() const override;

    template <class V>
    void VisitFields(V& v) {
        SlotTemplate::VisitFields(v);
        v("slotType", slotType_);
    }

private:
    ModuleSlotType slotType_ = ModuleSlotType::Small;
};

class CargoSlotTemplate final : public SlotTemplate {
public:
    CargoSlotType SlotSize() const { return slotType_; }
    SlotType Slot() const override { return SlotType::Cargo; }
    std::unique_ptr<SlotData> GetData() const override;

    template <class V>
    void VisitFields(V& v) {
        SlotTemplate::VisitFields(v);
        v("slotType", slotType_);
    }

private:
    CargoSlotType slotType_ = CargoSlotType::Small;
};

}  // namespace railguard
