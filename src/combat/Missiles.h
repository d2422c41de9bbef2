#pragma once

#include <vector>

#include "platform/core/Event.h"

namespace railguard {

class IMissile;

// Every rocket and homing missile in flight, for the missile defence. Members add and remove
// themselves, so every entry is alive. The list belongs to the running engine.
class Missiles {
public:
    static const std::vector<IMissile*>& CurrentMissiles();
    // Appends; raises OnAppearanceAnyMissile when the count becomes exactly 1.
    static void Add(IMissile& missile);
    // Removes the first occurrence if any; raises OnMissilesIsEmpty whenever the count is then
    // 0, also when the list was already empty.
    static void Remove(IMissile& missile);
    static platform::Event<>& OnAppearanceAnyMissile();
    static platform::Event<>& OnMissilesIsEmpty();

private:
    struct State {
        std::vector<IMissile*> missiles;
        platform::Event<> appeared;
        platform::Event<> emptied;
    };
    static State& Current();
};

}  // namespace railguard
