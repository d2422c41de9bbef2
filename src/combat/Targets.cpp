/*
 * Keeps the list and its two events in a single engine-held State, which the static methods reach
 * through Current.
 */
#include "combat/Targets.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace railguard {

Targets::State& Targets::Current() {
    return platform::Engine::Current().Global<State>();
}

// The live list, not a copy: adding or removing a target inside a loop over it can invalidate that
// loop's iterators.
const std::vector<ITargetable*>& Targets::CurrentTargets() {
    return Current().targets;
}

void Targets::Add(ITargetable& target) {
    State& state = Current();
    state.targets.push_back(&target);
    state.added.Raise(target);
}

void Targets::Remove(ITargetable& target) {
    State& state = Current();
    auto it = std::find(state.targets.begin(), state.targets.end(), &target);
    if (it != state.targets.end()) {
        state.targets.erase(it);
    }
    state.removed.Raise(target);
}

platform::Event<ITargetable&>& Targets::OnTargetAdded() {
    return Current().added;
}

platform::Event<ITargetable&>& Targets::OnTargetRemoved() {
    return Current().removed;
}

}  // namespace railguard
