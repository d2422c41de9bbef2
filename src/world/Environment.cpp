/*
 * Registers the tile component by name; its data lives in the header.
 */
#include "world/Environment.h"

#include "platform/content/ComponentRegistry.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<Environment> kRegistration("Environment");
}

}  // namespace railguard
