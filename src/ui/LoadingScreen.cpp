/*
 * Switches the whole loading screen object on or off and passes progress to the fill image as
 * given, doing nothing when no image is set.
 */
#include "ui/LoadingScreen.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<LoadingScreen> kRegistration("LoadingScreen");
}

void LoadingScreen::Show(bool active) {
    GetSceneObject().SetActive(active);
}

void LoadingScreen::SetProgress(float value) {
    if (platform::Image* image = fill.Get()) {
        image->SetFillAmount(value);
    }
}

}  // namespace railguard
