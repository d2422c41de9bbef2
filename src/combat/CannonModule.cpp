/*
 * Registers the cannon module with the content system under its class name.
 */
#include "combat/CannonModule.h"

#include "platform/content/ComponentRegistry.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<CannonModule> kRegistration("CannonModule");
}

}  // namespace railguard
