/*
 * Forwards the delta of a drag event to OnDragging listeners, but only while the event is marked
 * as dragging.
 */
#include "ui/UIDrag.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/input/PointerEventData.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<UIDrag> kRegistration("UIDrag");
}

void UIDrag::OnDrag(const platform::PointerEventData& event) {
    if (event.dragging) {
        OnDragging.Raise(event.delta);
    }
}

}  // namespace railguard
