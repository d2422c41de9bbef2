#include "game2/High.h"                      // up
#include "platform/backend/Device.h"         // the game including a back-end
#include "platform/physics/BulletWrapper.h"  // a wrapper outside physics
