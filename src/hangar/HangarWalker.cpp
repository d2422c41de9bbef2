/*
 * Moves a selected index along a row of places and glides the camera rig. A button press lands in
 * StepRear or StepFront, which changes the index within 0 and LastIndex() and hands it to the
 * subclass's ShowPlace.
 */
#include "hangar/HangarWalker.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

namespace railguard {

void HangarWalker::ShowUI(bool active) {
    if (uiElement) {
        uiElement->GetSceneObject().SetActive(active);
    }
}

void HangarWalker::BindButtons() {
    if (!uiElement) {
        return;
    }
    // The callbacks look the walker up at each press instead of holding a raw pointer, so a press
    // after it is gone does nothing.
    platform::Ref<HangarWalker> self(this);
    uiElement->Init(
        [self] {
            if (HangarWalker* walker = self.Get()) {
                walker->StepRear();
            }
        },
        [self] {
            if (HangarWalker* walker = self.Get()) {
                walker->StepFront();
            }
        });
}

void HangarWalker::GlideTo(glm::vec3 position) {
    platform::VirtualCamera* camera = _camera.Get();
    if (!camera) {
        return;
    }
    // A glide still under way is cut short, so two glides never fight over the rig.
    platform::Transform& rig = camera->GetTransform();
    GetEngine().Global<platform::TweenManager>().Kill(rig);
    platform::TransformTweens::LocalMove(rig, position + cameraOffset, swapDuration).SetEase(swapEase);
}

void HangarWalker::StepRear() {
    // With LastIndex() at 3, a press at index 3 is ignored.
    if (selectedIndex_ < LastIndex()) {
        ShowPlace(++selectedIndex_);
    }
}

void HangarWalker::StepFront() {
    if (selectedIndex_ > 0) {
        ShowPlace(--selectedIndex_);
    }
}

}  // namespace railguard
