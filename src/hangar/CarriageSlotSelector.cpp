/*
 * Selects one module slot of a carriage: the camera glides to the slot's world position, then the
 * event passes on the carriage, the item there, the position and the index. Init has to name the
 * carriage first. Once that carriage is gone, selecting does nothing and the last index is -1.
 */
#include "hangar/CarriageSlotSelector.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "assembly/Carriage.h"
#include "data/CarriageData.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Transform.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<CarriageSlotSelector> kRegistration("CarriageSlotSelector");
}

void CarriageSlotSelector::Init(Carriage& carriage) {
    currentCarriage_ = &carriage;
    BindButtons();
    selectedIndex_ = 0;
}

void CarriageSlotSelector::SelectSlot(int index) {
    Carriage* carriage = currentCarriage_.Get();
    if (!carriage) {
        return;
    }
    ModuleSlot* slot = carriage->GetModuleSlotAt(index);
    if (!slot) {
        throw std::out_of_range("the carriage has no module slot " + std::to_string(index));
    }
    const glm::vec3 position = slot->GetTransform().Position();
    GlideTo(position);
    OnSelectModuleSlot.Raise(carriage, carriage->GetModuleAt(index), position, index);
}

int CarriageSlotSelector::LastIndex() const {
    const Carriage* carriage = currentCarriage_.Get();
    if (!carriage) {
        return -1;
    }
    // A slot is a place to edit only where the carriage has both its point and its data.
    return static_cast<int>(std::min(carriage->moduleSlots.size(), carriage->Data()->Slots().size())) - 1;
}

}  // namespace railguard
