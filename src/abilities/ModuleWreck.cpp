/*
 * Calls Enable(false) on each switchable part found; what switching off means is left to that
 * part.
 */
#include "abilities/ModuleWreck.h"

#include "combat/IEnabled.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace railguard {

void SwitchOffModule(const platform::Component& module) {
    for (IEnabled* part : module.GetComponentsInChildren<IEnabled>(true)) {
        part->Enable(false);
    }
}

}  // namespace railguard
