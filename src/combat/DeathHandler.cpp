/*
 * Switches two object lists in opposite directions, skipping objects that are gone; switching back
 * on reverses the swap and vibrates the device too.
 */
#include "combat/DeathHandler.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/services/Device.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<DeathHandler> kRegistration("DeathHandler");
}

void DeathHandler::Enable(bool value) {
    for (const auto& object : forEnable) {
        if (object) {
            object->SetActive(!value);
        }
    }
    for (const auto& object : forDisable) {
        if (object) {
            object->SetActive(value);
        }
    }
    GetEngine().Global<platform::Device>().Vibrate();
}

}  // namespace railguard
