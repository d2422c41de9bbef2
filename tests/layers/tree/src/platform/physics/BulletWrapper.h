#include <btBulletDynamicsCommon.h>
#include <LinearMath/btVector3.h>
