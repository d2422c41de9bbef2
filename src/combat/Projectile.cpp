/*
 * Caches the projectile's rigid body; a failed lookup is repeated next call.
 */
#include "combat/Projectile.h"

namespace railguard {

platform::Rigidbody* Projectile::RigidBody() {
    if (!rigidBody_) {
        rigidBody_ = GetComponent<platform::Rigidbody>();
    }
    return rigidBody_.Get();
}

}  // namespace railguard
