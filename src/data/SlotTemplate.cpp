/*
 * Turns authored slots into runtime ones, copying size and position.
 */
#include "data/SlotTemplate.h"

#include "platform/content/FieldReader.h"

namespace railguard {

namespace {
// The string selects which slot class an authored entry becomes.
const platform::PolymorphicRegistration<SlotTemplate, ModuleSlotTemplate> kModuleSlot("ModuleSlotTemplate");
const platform::PolymorphicRegistration<SlotTemplate, CargoSlotTemplate> kCargoSlot("CargoSlotTemplate");
}  // namespace

// The new slot holds a null module until Install is called.
std::unique_ptr<SlotData> ModuleSlotTemplate::GetData() const {
    return std::make_unique<ModuleSlotData>(slotType_, PositionIndex());
}

std::unique_ptr<SlotData> CargoSlotTemplate::GetData() const {
    return std::make_unique<CargoSlotData>(slotType_, PositionIndex());
}

}  // namespace railguard
