/*
 * Registers the marker component under its name during static initialisation.
 */
#include "assembly/Connector.h"

#include "platform/content/ComponentRegistry.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<Connector> kRegistration("Connector");
}

}  // namespace railguard
