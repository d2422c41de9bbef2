#include "platform/physics/Public.h"
#include <SDL.h>
#include <epoxy/gl.h>
