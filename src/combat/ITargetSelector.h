#pragma once

namespace railguard {

class ITargetable;
class TargetFinder;

// Where the player's presses on weapons and on targets go: the battle's selector, while one
// is in the scene. Units and target finders report presses here without knowing the battle.
class ITargetSelector {
public:
    virtual ~ITargetSelector() = default;

    // The player pressed on a weapon's finder.
    virtual void Select(TargetFinder& targetFinder) = 0;
    // The player pressed on something that could be shot at.
    virtual void SetTarget(ITargetable& target) = 0;

    // The selector of the running engine; none when there is none, or once it is destroyed.
    static ITargetSelector* Current();
    // The implementer must be an engine object; none clears the slot.
    static void SetCurrent(ITargetSelector* selector);
};

}  // namespace railguard
