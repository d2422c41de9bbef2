#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/input/IPointerDownHandler.h"
#include "platform/input/IPointerUpHandler.h"

namespace railguard {

// A press-and-hold control (the battle's speed buttons): one action when the pointer goes
// down on it, one when it lets go. A hold that ends because the button is switched off or
// destroyed counts as letting go, so whatever the press started never runs on unattended.
class UIHoldButton : public platform::Behaviour,
                     public platform::IPointerDownHandler,
                     public platform::IPointerUpHandler {
public:
    using Action = std::function<void()>;

    template <class V>
    void VisitFields(V&) {}

    // Replaces the earlier actions; a missing action is not called.
    void Init(Action onPointerDown, Action onPointerUp);
    const Action& OnPointerDownAction() const { return onPointerDown_; }
    const Action& OnPointerUpAction() const { return onPointerUp_; }
    bool IsHeld() const { return held_; }

    void OnPointerDown(const platform::PointerEventData&) override;
    void OnPointerUp(const platform::PointerEventData&) override;
    void OnDisable() override;

private:
    void Release();

    Action onPointerDown_;
    Action onPointerUp_;
    bool held_ = false;
};

}  // namespace railguard
