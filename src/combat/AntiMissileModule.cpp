/*
 * Registers the anti-missile module as a component; its behaviour is in the header.
 */
#include "combat/AntiMissileModule.h"

#include "platform/content/ComponentRegistry.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<AntiMissileModule> kRegistration("AntiMissileModule");
}

}  // namespace railguard
