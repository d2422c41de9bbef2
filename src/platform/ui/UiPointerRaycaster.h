#pragma once

#include "platform/input/IUiRaycaster.h"

namespace platform {

class Engine;

// The top-most user-interface graphic under the pointer over every canvas: the UI half of
// pointer events in the game. Engine-scoped (Engine::Global<UiPointerRaycaster>()); once made
// it answers the pointer dispatcher's UI questions, until it ends with the engine.
class UiPointerRaycaster final : public IUiRaycaster {
public:
    explicit UiPointerRaycaster(Engine& engine);
    ~UiPointerRaycaster() override;
    UiPointerRaycaster(const UiPointerRaycaster&) = delete;
    UiPointerRaycaster& operator=(const UiPointerRaycaster&) = delete;

    SceneObject* TopElementAt(glm::vec2 screenPosition) override;

private:
    Engine& engine_;
};

}  // namespace platform
