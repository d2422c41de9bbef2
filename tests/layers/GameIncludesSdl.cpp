// A game source that reaches for SDL: it must not compile, since only the back-end sees SDL.
#include <SDL.h>

#include "platform/core/Engine.h"

int ProbeSdl() {
    return SDL_Init(0);
}
