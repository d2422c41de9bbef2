#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/EaseNames.h"
#include "platform/vcam/VirtualCamera.h"
#include "ui/UIItemSelector.h"

namespace railguard {

// A walk of the hangar camera along a row of places (the train's positions, one carriage's
// slots) stepped by a left and right button pair. The left button goes one place toward the
// rear, the right one toward the locomotive; neither goes past the row's ends.
class HangarWalker : public platform::Behaviour {
public:
    platform::Ref<platform::VirtualCamera> _camera;
    platform::Ref<UIItemSelector> uiElement;
    float swapDuration = 0.5f;
    platform::Ease swapEase = platform::Ease::Linear;
    // The camera's local position relative to the selected place.
    glm::vec3 cameraOffset{0.0f};

    template <class V>
    void VisitFields(V& v) {
        v("_camera", _camera);
        v("uiElement", uiElement);
        v("swapDuration", swapDuration);
        v("swapEase", swapEase);
        v("cameraOffset", cameraOffset);
    }

    void ShowUI(bool active);
    int SelectedIndex() const { return selectedIndex_; }

protected:
    // Binds the button pair to the walk; the panel may outlive this walker.
    void BindButtons();
    // Glides the camera to look at a place; no camera, no glide.
    void GlideTo(glm::vec3 position);
    // The last index the walk may reach; below 0 when the row is empty.
    virtual int LastIndex() const = 0;
    // Shows the place at the index just stepped to.
    virtual void ShowPlace(int index) = 0;

    int selectedIndex_ = 0;

private:
    void StepRear();
    void StepFront();
};

}  // namespace railguard
