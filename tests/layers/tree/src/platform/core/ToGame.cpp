#include "game1/Low.h"  // the engine including the game
