#include <stb/stb_image.h>
#include "platform/core/Same.h"
