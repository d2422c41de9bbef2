#pragma once

#include <glm/vec4.hpp>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/input/IPointerClickHandler.h"
#include "platform/input/IPointerDownHandler.h"
#include "platform/input/IPointerUpHandler.h"
#include "platform/ui/Graphic.h"

namespace platform {

// A tappable element: raises onClick when a press that began on it ends on it, while
// interactable. The target graphic is tinted while pressed and while not interactable.
class Button : public Behaviour,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    Event<> onClick;
    Ref<Graphic> targetGraphic;
    glm::vec4 normalColor{1.0f};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    template <class V>
    void VisitFields(V& v) {
        v("targetGraphic", targetGraphic);
        v("normalColor", normalColor);
        v("pressedColor", pressedColor);
        v("disabledColor", disabledColor);
        v("interactable", interactable_);
    }

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Interactable, and not switched off by a CanvasGroup above it.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    // What a press, release and click do; the pointer dispatcher reaches them through the
    // handlers below.
    void PointerDown();
    void PointerUp();
    void PointerClick();
    void OnPointerDown(const PointerEventData&) override { PointerDown(); }
    void OnPointerUp(const PointerEventData&) override { PointerUp(); }
    void OnPointerClick(const PointerEventData&) override { PointerClick(); }

    // The tint the target graphic is drawn with.
    glm::vec4 Tint() const;

    void OnDisable() override;

private:
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace platform
