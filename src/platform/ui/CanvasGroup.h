#pragma once

#include "platform/core/Component.h"

namespace platform {

// Fades and gates a whole subtree of a user interface: its alpha multiplies every graphic
// below it, and with blocksRaycasts off nothing below it catches the pointer.
class CanvasGroup : public Behaviour {
public:
    bool interactable = true;
    bool blocksRaycasts = true;

    template <class V>
    void VisitFields(V& v) {
        v("alpha", alpha_);
        v("interactable", interactable);
        v("blocksRaycasts", blocksRaycasts);
    }

    float Alpha() const { return alpha_; }
    // Clamped to [0, 1].
    void SetAlpha(float alpha);

private:
    float alpha_ = 1.0f;
};

// What the CanvasGroups above an object (and on it) add up to.
struct CanvasGroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};
CanvasGroupState ResolveCanvasGroups(const SceneObject& object);

}  // namespace platform
