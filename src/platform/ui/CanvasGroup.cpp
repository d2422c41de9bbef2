#include "platform/ui/CanvasGroup.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace platform {

CanvasGroupState ResolveCanvasGroups(const SceneObject& object) {
    CanvasGroupState state;
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (!group->IsActiveAndEnabled()) {
                continue;
            }
            state.alpha *= group->alpha;
            state.interactable = state.interactable && group->interactable;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
        }
        if (o->GetComponent<Canvas>()) {
            break;
        }
    }
    return state;
}

}  // namespace platform
