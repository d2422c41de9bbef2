#pragma once

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/input/IPointerClickHandler.h"
#include "platform/ui/Graphic.h"

namespace platform {

// An on/off switch: a click flips it; every change of the flag raises onValueChanged with the
// new value. The check graphic is shown while on.
class Toggle : public Behaviour, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;
    Ref<Graphic> graphic;
    bool interactable = true;

    template <class V>
    void VisitFields(V& v) {
        v("graphic", graphic);
        v("interactable", interactable);
        v("isOn", isOn_);
    }

    bool IsOn() const { return isOn_; }
    // Raises onValueChanged when the value changes.
    void SetIsOn(bool on);
    // Sets the value without raising anything (restoring a stored setting).
    void SetIsOnWithoutNotify(bool on);

    // Flips the value while interactable; the pointer dispatcher's click comes through the
    // handler below.
    void PointerClick();
    void OnPointerClick(const PointerEventData&) override { PointerClick(); }

private:
    void ShowGraphic();

    bool isOn_ = false;
};

}  // namespace platform
