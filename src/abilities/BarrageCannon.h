#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/render/LineRenderer.h"

namespace railguard {

// One fixed cannon of a barrage: the muzzle its shells leave along, and the painted firing
// line shown while its flank is the one in use.
struct BarrageCannon {
    // Shells leave along its forward direction.
    platform::Ref<platform::Transform> shotSource;
    platform::Ref<platform::LineRenderer> line;

    template <class V>
    void VisitFields(V& v) {
        v("shotSource", shotSource);
        v("line", line);
    }

    platform::Transform* ShotSource() const { return shotSource.Get(); }
    platform::LineRenderer* Line() const { return line.Get(); }
    void ShowLine(bool active) const;
};

}  // namespace railguard
