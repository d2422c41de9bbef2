/*
 * Keeps the list of missiles and signals when it starts to fill and when it is empty, with the
 * state held per engine.
 */
#include "combat/Missiles.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace railguard {

Missiles::State& Missiles::Current() {
    return platform::Engine::Current().Global<State>();
}

// This is the live list, not a copy: adding or removing while looping over it invalidates the
// iterators.
const std::vector<IMissile*>& Missiles::CurrentMissiles() {
    return Current().missiles;
}

void Missiles::Add(IMissile& missile) {
    State& state = Current();
    state.missiles.push_back(&missile);
    if (state.missiles.size() == 1) {
        // The missile is already listed here, so listeners can find it.
        state.appeared.Raise();
    }
}

void Missiles::Remove(IMissile& missile) {
    State& state = Current();
    auto it = std::find(state.missiles.begin(), state.missiles.end(), &missile);
    if (it != state.missiles.end()) {
        state.missiles.erase(it);
    }
    if (state.missiles.empty()) {
        state.emptied.Raise();
    }
}

platform::Event<>& Missiles::OnAppearanceAnyMissile() {
    return Current().appeared;
}

platform::Event<>& Missiles::OnMissilesIsEmpty() {
    return Current().emptied;
}

}  // namespace railguard
