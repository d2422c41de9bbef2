#pragma once

#include "combat/Cannon.h"
#include "platform/core/Ref.h"
#include "platform/render/LineRenderer.h"

namespace railguard {

// One fixed cannon of a barrage: the gun itself, fired along its barrel and never aimed, and
// the painted firing line shown while its flank is the one in use.
struct BarrageCannon {
    platform::Ref<railguard::Cannon> cannon;
    platform::Ref<platform::LineRenderer> line;

    template <class V>
    void VisitFields(V& v) {
        v("cannon", cannon);
        v("line", line);
    }

    railguard::Cannon* Cannon() const { return cannon.Get(); }
    platform::LineRenderer* Line() const { return line.Get(); }
    void ShowLine(bool active) const;
};

}  // namespace railguard
