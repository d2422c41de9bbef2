#include <btBulletDynamicsCommon.h>          // Bullet in a public header
#include "platform/physics/BulletWrapper.h"  // a wrapper in a public header
