#pragma once

namespace railguard {

class ITargetable;

// What a gun's fighting state asks of its target finder: the held target, whether it is still
// within reach, and picking or dropping one.
class ITargetFinder {
public:
    virtual ~ITargetFinder() = default;
    // None when no target is held or the held one has been destroyed. For the current call only.
    virtual ITargetable* Target() const = 0;
    virtual bool HasTarget() const = 0;
    // False when no target is held.
    virtual bool InRange() const = 0;
    // Picks the nearest acceptable target, unless one is held.
    virtual void DetectTarget() = 0;
    virtual void ForgetTarget() = 0;
};

}  // namespace railguard
