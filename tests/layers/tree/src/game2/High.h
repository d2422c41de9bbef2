#include <SDL.h>  // SDL in the game
#include "game1/Low.h"
#include "platform/physics/Public.h"
