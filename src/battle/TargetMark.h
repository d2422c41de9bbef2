#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "world/Rotate.h"

namespace railguard {

// The mark the battle selector floats over a target the selected weapon could take; on the
// weapon's current target it is shown enlarged, spinning and with a dot.
class TargetMark : public platform::Behaviour {
public:
    // The spinning part.
    platform::Ref<Rotate> rotate;
    // The spinning part's resting local rotation, in degrees about x, y and z.
    glm::vec3 defaultRotation{0.0f};
    // Shown on the current target only.
    platform::Ref<platform::SceneObject> dot;

    template <class V>
    void VisitFields(V& v) {
        v("rotate", rotate);
        v("defaultRotation", defaultRotation);
        v("dot", dot);
    }

    void OnCreate() override { SetDefault(); }

    // The look of the current target's mark.
    void SetActive();
    // The look of every other mark: resting, plain size, no dot.
    void SetDefault();
};

}  // namespace railguard
