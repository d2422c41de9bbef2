#pragma once

#include "platform/input/PointerEventData.h"

namespace platform {

// Implemented by a component that wants to know when the pointer is released over the same object it went
// down on.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

}  // namespace platform
