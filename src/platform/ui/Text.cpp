#include "platform/ui/Text.h"

#include "platform/content/ComponentRegistry.h"

namespace platform {

static const ComponentRegistration<Text> kRegistration("Text");

}  // namespace platform
