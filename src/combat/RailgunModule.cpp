/*
 * Registers RailgunModule by name during static initialisation; its methods are inline in the
 * class.
 */
#include "combat/RailgunModule.h"

#include "platform/content/ComponentRegistry.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<RailgunModule> kRegistration("RailgunModule");
}

}  // namespace railguard
