// A game source that reaches for Bullet: it must not compile, since only physics sees Bullet.
#include <btBulletDynamicsCommon.h>

#include "platform/physics/PhysicsWorld.h"

btScalar ProbeBullet() {
    return btScalar(1);
}
