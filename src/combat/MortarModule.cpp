/*
 * Registers MortarModule by name; its behaviour is in the header.
 */
#include "combat/MortarModule.h"

#include "platform/content/ComponentRegistry.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<MortarModule> kRegistration("MortarModule");
}

}  // namespace railguard
