#include "hangar/CarriageSlotSelector.h"

#include <stdexcept>
#include <string>

#include "assembly/Carriage.h"
#include "hangar/CameraGlide.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<CarriageSlotSelector> kRegistration("CarriageSlotSelector");
}

void CarriageSlotSelector::Init(Carriage& carriage) {
    currentCarriage_ = &carriage;
    if (uiElement) {
        // The panel may outlive this selector: its buttons then do nothing.
        platform::Ref<CarriageSlotSelector> self(this);
        uiElement->Init(
            [self] {
                if (CarriageSlotSelector* s = self.Get()) {
                    s->SelectLeft();
                }
            },
            [self] {
                if (CarriageSlotSelector* s = self.Get()) {
                    s->SelectRight();
                }
            });
    }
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
    GlideCamera(_camera.Get(), position + cameraOffset, swapDuration, swapEase);
    OnSelectModuleSlot.Raise(carriage, carriage->GetModuleAt(index), position, index);
}

void CarriageSlotSelector::ShowUI(bool active) {
    if (uiElement) {
        uiElement->GetSceneObject().SetActive(active);
    }
}

void CarriageSlotSelector::SelectLeft() {
    if (selectedIndex_ < SlotCount() - 1) {
        SelectSlot(++selectedIndex_);
    }
}

void CarriageSlotSelector::SelectRight() {
    if (selectedIndex_ > 0) {
        SelectSlot(--selectedIndex_);
    }
}

int CarriageSlotSelector::SlotCount() const {
    const Carriage* carriage = currentCarriage_.Get();
    return carriage ? static_cast<int>(carriage->moduleSlots.size()) : 0;
}

}  // namespace railguard
