/*
 * Tests and stores items by their runtime type.
 */
#include "data/SlotData.h"

namespace railguard {

bool ModuleSlotData::CanInstall(const IPlugable* item) const {
    const auto* module = dynamic_cast<const ModuleData*>(item);
    // Sizes must be equal, so a small module does not fit a larger slot. A null item fails the
    // cast and gives false.
    return module && module->ModuleSlotType() == moduleSlotType_;
}

void ModuleSlotData::Install(std::shared_ptr<IPlugable> item) {
    module_ = std::dynamic_pointer_cast<ModuleData>(item);
}

bool CargoSlotData::CanInstall(const IPlugable* item) const {
    const auto* cargo = dynamic_cast<const CargoData*>(item);
    return cargo && cargo->CargoSlotType() == cargoSlotType_;
}

void CargoSlotData::Install(std::shared_ptr<IPlugable> item) {
    cargo_ = std::dynamic_pointer_cast<CargoData>(item);
}

}  // namespace railguard
