#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace railguard {

class HomingMissile;

// Placed by a homing missile on each of its collider objects: contacts are heard on the
// collider's own object, and the missile's colliders sit on child objects (so that they can be
// switched off during the kick-off), so this hands them on to the missile.
class HomingMissileContact : public platform::Component {
public:
    platform::Ref<HomingMissile> missile;

    void OnContact(const platform::Contact& contact) override;
};

}  // namespace railguard
