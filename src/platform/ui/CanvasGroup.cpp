/*
 * Folds the canvas groups on an object and its ancestors into one state: alphas multiply, flags
 * hold only if every enabled group agrees.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/content/ComponentRegistry.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace platform {

static const ComponentRegistration<CanvasGroup> kRegistration("CanvasGroup");

void CanvasGroup::SetAlpha(float alpha) {
    // NaN is tested first because clamp's comparisons are false for it and would pass it through.
    alpha_ = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f);
}

CanvasGroupState ResolveCanvasGroups(const SceneObject& object) {
    CanvasGroupState state;
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (!group->IsActiveAndEnabled()) {
                continue;
            }
            state.alpha *= group->Alpha();
            state.interactable = state.interactable && group->interactable;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
        }
        // Tested after the groups, so those on the canvas object itself still count but those
        // above it don't.
        if (o->GetComponent<Canvas>()) {
            break;
        }
    }
    return state;
}

}  // namespace platform
