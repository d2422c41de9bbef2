#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace railguard {

class AbilityHandler;
class FiringRange;

// Shows every ability of a firing range's player-side trains going off, one after another on
// a timer. Each such train faces the nearest train of the other side (so its jammers jam that
// one for good) and has its battle energy filled before each use; an ability that fires
// nothing now (still cooling down, nothing in reach) waits for its next turn.
class RangeAbilities : public platform::Behaviour {
public:
    platform::Ref<FiringRange> range;
    // Seconds between two uses.
    float interval = 2.0f;

    template <class V>
    void VisitFields(V& v) {
        v("range", range);
        v("interval", interval);
    }

    // The range's abilities in the order they take turns; empty until the range is built.
    const std::vector<platform::Ref<AbilityHandler>>& Abilities() const { return abilities_; }

    void OnStart() override;

private:
    platform::Routine Run();
    void FaceOpponents();
    void UseNext();

    std::vector<platform::Ref<AbilityHandler>> abilities_;
    std::size_t next_ = 0;
};

}  // namespace railguard
