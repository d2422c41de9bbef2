#pragma once

#include <vector>

#include "abilities/BarrageCannon.h"

namespace railguard {

// The cannons along one flank of a barrage carriage.
struct BarrageSide {
    std::vector<BarrageCannon> cannons;

    template <class V>
    void VisitFields(V& v) {
        v("cannons", cannons);
    }

    const std::vector<BarrageCannon>& Cannons() const { return cannons; }
};

}  // namespace railguard
