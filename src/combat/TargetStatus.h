#pragma once

namespace railguard {

class ITargetable;

// The two tests every weapon makes before it spends time on a target.
namespace TargetStatus {

// True for a killable target that is dead; a target that cannot be killed is never dead.
bool IsDead(const ITargetable& target);
// True when the target has a target point whose object is active with all its parents.
bool IsTargetPointActive(const ITargetable& target);

}  // namespace TargetStatus

}  // namespace railguard
