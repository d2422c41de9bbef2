/*
 * Shows or hides a cannon's firing line, if it has one.
 */
#include "abilities/BarrageCannon.h"

#include "platform/core/SceneObject.h"

namespace railguard {

void BarrageCannon::ShowLine(bool active) const {
    if (line) {
        line->GetSceneObject().SetActive(active);
    }
}

}  // namespace railguard
