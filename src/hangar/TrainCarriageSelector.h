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
class Train;

// Walks along the positions of the player's train in the hangar (every carriage, then the
// empty place behind the last one where a carriage can be appended) and glides the camera
// there. The selection survives re-initialising, so the hangar comes back to the same place.
class TrainCarriageSelector : public platform::Behaviour {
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

    // The carriage (none for the empty place behind the last), its place, its index.
    platform::Event<Carriage*, glm::vec3, int> OnSelectTrainCarriage;

    void Init(Train& train);
    // Shows that position without storing it. A train without any carriage has no position
    // to show: std::logic_error, and nothing moves.
    void SelectCarriage(int index);
    // Clamped to 0 .. the carriage count, stored, then shown.
    void SetIndex(int index);
    void ShowUI(bool active);

    Train* CurrentTrain() const { return currentTrain_.Get(); }
    int SelectedIndex() const { return selectedIndex_; }

private:
    // Toward the rear.
    void SelectLeft();
    // Toward the locomotive.
    void SelectRight();
    int CarriageCount() const;

    platform::Ref<Train> currentTrain_;
    int selectedIndex_ = 0;
};

}  // namespace railguard
