/*
 * Connects the pointer dispatcher to the UI hit test: it registers itself on construction, and
 * each query reads the current screen size so the canvases are tested at the scale they have now.
 */
#include "platform/ui/UiPointerRaycaster.h"

#include "platform/core/Engine.h"
#include "platform/input/PointerDispatcher.h"
#include "platform/render/Screen.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiHitTest.h"

namespace platform {

UiPointerRaycaster::UiPointerRaycaster(Engine& engine) : engine_(engine) {
    // Made first, the dispatcher outlives this among the engine's globals.
    engine_.Global<PointerDispatcher>().SetUiRaycaster(this);
}

UiPointerRaycaster::~UiPointerRaycaster() {
    PointerDispatcher* dispatcher = engine_.FindGlobal<PointerDispatcher>();
    // The slot is cleared only while it still holds this object, so a raycaster registered later
    // is left in place.
    if (dispatcher && dispatcher->UiRaycaster() == this) {
        dispatcher->SetUiRaycaster(nullptr);
    }
}

SceneObject* UiPointerRaycaster::TopElementAt(glm::vec2 screenPosition) {
    const ScreenState& screen = engine_.Global<ScreenState>();
    const glm::vec2 size{static_cast<float>(screen.width), static_cast<float>(screen.height)};
    Graphic* graphic = TopmostGraphicAt(engine_, screenPosition, size);
    return graphic ? &graphic->GetSceneObject() : nullptr;
}

}  // namespace platform
