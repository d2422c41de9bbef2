/*
 * Asks the UI hit test for the topmost graphic at a screen position, given the current screen
 * size, and returns that graphic's object, or null for none.
 */
#include "platform/input/UiPointerRaycaster.h"

#include "platform/core/Engine.h"
#include "platform/render/Screen.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiHitTest.h"

namespace platform {

SceneObject* UiPointerRaycaster::TopElementAt(glm::vec2 screenPosition) {
    const ScreenState& screen = engine_.Global<ScreenState>();
    const glm::vec2 size{static_cast<float>(screen.width), static_cast<float>(screen.height)};
    Graphic* graphic = TopmostGraphicAt(engine_, screenPosition, size);
    return graphic ? &graphic->GetSceneObject() : nullptr;
}

}  // namespace platform
