#pragma once

#include "combat/ITeamable.h"

namespace platform {
class Transform;
}

namespace railguard {

// Something weapons can aim at: its own placement and the point guns aim at and measure
// ranges to.
class ITargetable : public virtual ITeamable {
public:
    virtual platform::Transform& CurrentTransform() const = 0;
    virtual platform::Transform* TargetPoint() const = 0;
};

}  // namespace railguard
