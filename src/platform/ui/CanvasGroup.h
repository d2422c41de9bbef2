#pragma once

#include "platform/core/Component.h"

namespace platform {

// Fades and gates a whole subtree of a user interface: its alpha multiplies every graphic
// below it, and with blocksRaycasts off nothing below it catches the pointer.
class CanvasGroup : public Behaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// What the CanvasGroups above an object (and on it) add up to.
struct CanvasGroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};
CanvasGroupState ResolveCanvasGroups(const SceneObject& object);

}  // namespace platform
