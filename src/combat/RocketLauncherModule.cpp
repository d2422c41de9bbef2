/*
 * Registers RocketLauncherModule by name; its methods are inline in the class.
 */
#include "combat/RocketLauncherModule.h"

#include "platform/content/ComponentRegistry.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<RocketLauncherModule> kRegistration("RocketLauncherModule");
}

}  // namespace railguard
