#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/render/LineRenderer.h"

namespace railguard {

// One flank a sticky bomb can be thrown from: the launch point (its forward is the throw
// direction) and the painted line marking the flank in use.
struct BattleSide {
    platform::Ref<platform::Transform> transform;
    platform::Ref<platform::LineRenderer> line;

    template <class V>
    void VisitFields(V& v) {
        v("transform", transform);
        v("line", line);
    }

    platform::Transform* Transform() const { return transform.Get(); }
    platform::LineRenderer* Line() const { return line.Get(); }
    void ShowLine(bool active) const;
};

}  // namespace railguard
