/*
 * The shutdown runs inside the constructor, so it is complete before Switch is handed the new
 * state.
 */
#include "combat/GunState_Death.h"

#include "combat/IEnabled.h"
#include "platform/core/SceneObject.h"

namespace railguard {

GunState_Death::GunState_Death(platform::SceneObject& holder) {
    for (IEnabled* enabled : holder.GetComponentsInChildren<IEnabled>(true)) {
        enabled->Enable(false);
    }
}

}  // namespace railguard
