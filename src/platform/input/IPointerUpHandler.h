#pragma once

#include "platform/input/PointerEventData.h"

namespace platform {

// Implemented by a component that wants to know when the pointer that went down on its object or a child is
// released (anywhere).
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

}  // namespace platform
