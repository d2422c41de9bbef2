/*
 * Fades a graphic's own colour by its canvas groups, changing only alpha.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/CanvasGroup.h"

namespace platform {

glm::vec4 Graphic::EffectiveColor() const {
    glm::vec4 c = color;
    c.w *= ResolveCanvasGroups(GetSceneObject()).alpha;
    return c;
}

}  // namespace platform
