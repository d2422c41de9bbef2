/*
 * Registers the autocannon module with the content system under its class name.
 */
#include "combat/AutoCannonModule.h"

#include "platform/content/ComponentRegistry.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<AutoCannonModule> kRegistration("AutoCannonModule");
}

}  // namespace railguard
