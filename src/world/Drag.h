#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace railguard {

// Turns the primary mouse button (desktop) or the first touch (mobile) anywhere on the
// screen into a drag step every frame the drag lasts, the first one (zero) included.
class Drag : public platform::Behaviour {
public:
    platform::Event<glm::vec2> OnDragging;

    template <class V>
    void VisitFields(V&) {}

    bool IsDragging() const { return isDragging_; }

    void OnStart() override;
    void OnUpdate() override;

private:
    void Reset();

    glm::vec2 lastPosition_{0.0f};
    glm::vec2 delta_{0.0f};
    bool isDragging_ = false;
    bool isMobile_ = false;
};

}  // namespace railguard
