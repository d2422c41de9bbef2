#include "platform/core/Same.h"
#include <stb/stb_image.h>
