#pragma once

#include <glm/vec4.hpp>

namespace platform {

// A colour as red, green, blue and alpha, each 0 to 1.
using Color = glm::vec4;

}  // namespace platform
