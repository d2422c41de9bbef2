/*
 * Registers the cargo component under its name during static initialisation.
 */
#include "assembly/ContainerCargo.h"

#include "platform/content/ComponentRegistry.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<ContainerCargo> kRegistration("ContainerCargo");
}

}  // namespace railguard
