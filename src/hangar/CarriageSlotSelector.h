#pragma once

#include <glm/vec3.hpp>

#include "hangar/HangarWalker.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace railguard {

class Carriage;
class CarriageItemBase;

// Walks along the module slots of one carriage in the hangar and glides the camera to the
// selected slot. Every Init starts again at slot 0.
class CarriageSlotSelector : public HangarWalker {
public:
    // The carriage, the item in the slot (none when empty), the slot's world place, its index.
    platform::Event<Carriage*, CarriageItemBase*, glm::vec3, int> OnSelectModuleSlot;

    void Init(Carriage& carriage);
    // An index without a slot point throws std::out_of_range and moves nothing.
    void SelectSlot(int index);

    Carriage* CurrentCarriage() const { return currentCarriage_.Get(); }

protected:
    int LastIndex() const override;
    void ShowPlace(int index) override { SelectSlot(index); }

private:
    platform::Ref<Carriage> currentCarriage_;
};

}  // namespace railguard
