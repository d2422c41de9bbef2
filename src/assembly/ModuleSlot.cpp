/*
 * Registers the marker component under its name during static initialisation.
 */
#include "assembly/ModuleSlot.h"

#include "platform/content/ComponentRegistry.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<ModuleSlot> kRegistration("ModuleSlot");
}

}  // namespace railguard
