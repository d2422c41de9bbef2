#include "platform/physics/BulletWrapper.h"
#include "platform/physics/Public.h"
