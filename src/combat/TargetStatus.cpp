/*
 * Answers both questions by asking the target through its interfaces, with a null check in front
 * of each second question.
 */
#include "combat/TargetStatus.h"

#include "combat/IKillable.h"
#include "combat/ITargetable.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace railguard::TargetStatus {

bool IsDead(const ITargetable& target) {
    // A cross-cast between interfaces; null means the target is not killable.
    const auto* killable = dynamic_cast<const IKillable*>(&target);
    return killable && killable->IsDead();
}

bool IsTargetPointActive(const ITargetable& target) {
    const platform::Transform* point = target.TargetPoint();
    return point && point->GetSceneObject().ActiveInHierarchy();
}

}  // namespace railguard::TargetStatus
