#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/input/IDragHandler.h"
#include "platform/input/IPointerDownHandler.h"
#include "platform/input/IPointerUpHandler.h"

namespace railguard {

// Reports the pointer's movement over this element: zero when it goes down, each drag step
// as it moves, and the last step when it lets go.
class UIDrag : public platform::Behaviour,
               public platform::IPointerDownHandler,
               public platform::IDragHandler,
               public platform::IPointerUpHandler {
public:
    platform::Event<glm::vec2> OnDragging;

    template <class V>
    void VisitFields(V&) {}

    void OnPointerDown(const platform::PointerEventData&) override { OnDragging.Raise({0.0f, 0.0f}); }
    void OnDrag(const platform::PointerEventData& event) override;
    void OnPointerUp(const platform::PointerEventData& event) override { OnDragging.Raise(event.delta); }
};

}  // namespace railguard
