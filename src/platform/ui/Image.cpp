#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/content/ComponentRegistry.h"

namespace platform {

static const ComponentRegistration<Image> kRegistration("Image");

void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f); }

}  // namespace platform
