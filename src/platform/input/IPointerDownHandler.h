#pragma once

#include "platform/input/PointerEventData.h"

namespace platform {

// Implemented by a component that wants to know when the pointer goes down on its object or a child.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

}  // namespace platform
