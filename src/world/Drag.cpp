/*
 * Tracks one pointer and raises OnDragging with its movement since the last frame. OnStart picks
 * mouse or touch once, and OnUpdate then reads only that source. A press stores the starting
 * point, and Reset ends the drag.
 */
#include "world/Drag.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/input/InputState.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<Drag> kRegistration("Drag");
}

void Drag::OnStart() {
    isMobile_ = GetEngine().Global<platform::InputState>().IsMobile();
}

void Drag::OnUpdate() {
    const platform::InputState& input = GetEngine().Global<platform::InputState>();
    glm::vec2 current{0.0f};
    if (!isMobile_) {
        if (input.GetMouseButtonDown(0)) {
            isDragging_ = true;
            lastPosition_ = input.MousePosition();
        } else if (input.GetMouseButtonUp(0)) {
            // Reset runs before the dragging check below, so the release frame raises no step.
            Reset();
        }
        current = input.MousePosition();
    } else if (input.TouchCount() > 0) {
        const platform::Touch& touch = input.GetTouch(0);
        if (touch.phase == platform::TouchPhase::Began) {
            isDragging_ = true;
            lastPosition_ = touch.position;
        } else if (touch.phase == platform::TouchPhase::Ended ||
                   touch.phase == platform::TouchPhase::Canceled) {
            Reset();
        }
        current = touch.position;
    } else {
        // The touch vanished without ending: the drag ends with it.
        Reset();
    }
    if (isDragging_) {
        // With a press at (100, 50) and the pointer at (110, 50) a frame later, the steps are (0,
        // 0) and then (10, 0).
        delta_ = current - lastPosition_;
        lastPosition_ = current;
        OnDragging.Raise(delta_);
    }
}

void Drag::Reset() {
    isDragging_ = false;
    lastPosition_ = {0.0f, 0.0f};
    delta_ = {0.0f, 0.0f};
}

}  // namespace railguard
