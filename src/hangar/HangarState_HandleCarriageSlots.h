#pragma once

#include <glm/vec3.hpp>

#include "hangar/HangarState.h"
#include "platform/core/Ref.h"

namespace railguard {

class Carriage;
class CarriageItemBase;

// The hangar's slots state: the player walks along the module slots of one carriage and, at
// the selected slot, installs a candidate item or uninstalls the one there.
class HangarState_HandleCarriageSlots : public HangarState {
public:
    HangarState_HandleCarriageSlots(railguard::Hangar& hangar, Carriage& carriage)
        : HangarState(hangar), carriage_(&carriage) {}

    platform::Routine Enter() override;
    platform::Routine Exit() override;

    Carriage* EditedCarriage() const { return carriage_.Get(); }

private:
    void CarriageSlotSelector_OnSelectModuleSlot(Carriage* carriage, CarriageItemBase* item,
                                                 glm::vec3 position, int positionIndex);
    void ModuleSelector_OnSelectCarriageItem(CarriageItemBase* item);
    void ModuleSelector_OnInstallCarriageItem(CarriageItemBase* item, int positionIndex);
    void ModuleSelector_OnUninstallCarriageItem(int positionIndex);
    // Puts an item that left its slot back under the hangar, where it stood.
    void TakeOut(int positionIndex);
    void UpdateDescription(const CarriageItemBase* item);

    platform::Ref<Carriage> carriage_;
};

}  // namespace railguard
