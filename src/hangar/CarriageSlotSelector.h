#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/EaseNames.h"
#include "platform/vcam/VirtualCamera.h"
#include "ui/UIItemSelector.h"

namespace railguard {

class Carriage;
class CarriageItemBase;

// Walks along the module slots of one carriage in the hangar and glides the camera to the
// selected slot. Every Init starts again at slot 0.
class CarriageSlotSelector : public platform::Behaviour {
public:
    platform::Ref<platform::VirtualCamera> _camera;
    platform::Ref<UIItemSelector> uiElement;
    float swapDuration = 0.5f;
    platform::Ease swapEase = platform::Ease::Linear;
    glm::vec3 cameraOffset{0.0f};

    template <class V>
    void VisitFields(V& v) {
        v("_camera", _camera);
        v("uiElement", uiElement);
        v("swapDuration", swapDuration);
        v("swapEase", swapEase);
        v("cameraOffset", cameraOffset);
    }

    // The carriage, the item in the slot (none when empty), the slot's world place, its index.
    platform::Event<Carriage*, CarriageItemBase*, glm::vec3, int> OnSelectModuleSlot;

    void Init(Carriage& carriage);
    // An index without a slot point throws std::out_of_range and moves nothing.
    void SelectSlot(int index);
    void ShowUI(bool active);

    Carriage* CurrentCarriage() const { return currentCarriage_.Get(); }
    int SelectedIndex() const { return selectedIndex_; }

private:
    void SelectLeft();
    void SelectRight();
    int SlotCount() const;

    platform::Ref<Carriage> currentCarriage_;
    int selectedIndex_ = 0;
};

}  // namespace railguard
