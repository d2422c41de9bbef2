#pragma once

#include <vector>

#include "platform/core/Event.h"

namespace railguard {

class ITargetable;

// Every targetable object that is switched on, in the order it was added (an object added
// twice is listed twice). Members add themselves when enabled and remove themselves when
// disabled or destroyed, so every entry is alive. The list belongs to the running engine.
class Targets {
public:
    static const std::vector<ITargetable*>& CurrentTargets();
    // Appends, then raises OnTargetAdded.
    static void Add(ITargetable& target);
    // Removes the first occurrence if any, then raises OnTargetRemoved, listed or not.
    static void Remove(ITargetable& target);
    static platform::Event<ITargetable&>& OnTargetAdded();
    static platform::Event<ITargetable&>& OnTargetRemoved();

private:
    struct State {
        std::vector<ITargetable*> targets;
        platform::Event<ITargetable&> added;
        platform::Event<ITargetable&> removed;
    };
    static State& Current();
};

}  // namespace railguard
