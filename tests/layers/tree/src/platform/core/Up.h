#include "platform/core/Same.h"
#include "platform/render/Drawn.h"  // up
