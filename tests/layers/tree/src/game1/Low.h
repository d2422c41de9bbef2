#include "platform/backend/Device.h"  // the game including a back-end
#include "game2/High.h"  // up
#include "platform/physics/BulletWrapper.h"  // a wrapper outside physics
