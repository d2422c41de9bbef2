#pragma once

#include "platform/input/PointerEventData.h"

namespace platform {

// Implemented by a component that wants to know when the pointer that went down on its object or a child
// moves while dragging.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& event) = 0;
};

}  // namespace platform
