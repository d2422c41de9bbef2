#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/input/IPointerClickHandler.h"
#include "platform/input/IPointerDownHandler.h"
#include "platform/input/IPointerUpHandler.h"
#include "platform/ui/Button.h"
#include "tween/VeyTweener.h"

namespace railguard {

// Makes a button react to touch: an authored press animation plays forward while the
// pointer is down and back when it lets go, and an authored click animation plays once on a
// completed tap, cutting the press animation off. Sits on the button's object.
class UIButtonAnimator : public platform::Behaviour,
                         public platform::IPointerDownHandler,
                         public platform::IPointerUpHandler,
                         public platform::IPointerClickHandler {
public:
    // The object the animations move; the parent of this object when not authored.
    platform::Ref<platform::Transform> targetTransform;
    platform::Ref<VeyTweener> pressTweener;
    platform::Ref<VeyTweener> clickTweener;

    template <class V>
    void VisitFields(V& v) {
        v("targetTransform", targetTransform);
        v("pressTweener", pressTweener);
        v("clickTweener", clickTweener);
        v("button", button_);
    }

    platform::Button* GetButton() const { return button_.Get(); }

    void OnCreate() override;
    void OnPointerDown(const platform::PointerEventData&) override;
    void OnPointerUp(const platform::PointerEventData&) override;
    void OnPointerClick(const platform::PointerEventData&) override;

private:
    // The nearest button in this object or its parents when not authored.
    platform::Ref<platform::Button> button_;
};

}  // namespace railguard
