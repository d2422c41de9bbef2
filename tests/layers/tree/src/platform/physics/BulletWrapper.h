#include <LinearMath/btVector3.h>
#include <btBulletDynamicsCommon.h>
