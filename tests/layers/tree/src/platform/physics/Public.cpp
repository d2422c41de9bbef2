#include "platform/physics/Public.h"
#include "platform/physics/BulletWrapper.h"
