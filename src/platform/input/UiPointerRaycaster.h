#pragma once

#include "platform/input/IUiRaycaster.h"

namespace platform {

class Engine;

// The top-most user-interface graphic under the pointer over every canvas: the UI half of
// pointer events in the game.
class UiPointerRaycaster final : public IUiRaycaster {
public:
    explicit UiPointerRaycaster(Engine& engine) : engine_(engine) {}
    SceneObject* TopElementAt(glm::vec2 screenPosition) override;

private:
    Engine& engine_;
};

}  // namespace platform
