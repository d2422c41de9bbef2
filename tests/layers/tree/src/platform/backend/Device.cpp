#include <SDL.h>
#include <epoxy/gl.h>
#include "platform/physics/Public.h"
