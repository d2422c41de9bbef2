/*
 * Passes the actions to the speed buttons in pairs, one for the start of a hold and one for its
 * end. A button that is not set is skipped along with its pair, and the other is still bound.
 */
#include "ui/UITrainMovement.h"

#include "platform/content/ComponentRegistry.h"

namespace railguard {

namespace {

const platform::ComponentRegistration<UITrainMovement> kRegistration("UITrainMovement");

}  // namespace

void UITrainMovement::Init(std::function<void()> onStartAccelerating,
                           std::function<void()> onStopAccelerating,
                           std::function<void()> onStartDecelerating,
                           std::function<void()> onStopDecelerating) {
    if (buttonSpeedUp) {
        buttonSpeedUp->Init(std::move(onStartAccelerating), std::move(onStopAccelerating));
    }
    if (buttonSpeedDown) {
        buttonSpeedDown->Init(std::move(onStartDecelerating), std::move(onStopDecelerating));
    }
}

}  // namespace railguard
