/*
 * Switches the flank's line object; without a line, nothing happens.
 */
#include "abilities/BattleSide.h"

#include "platform/core/SceneObject.h"

namespace railguard {

void BattleSide::ShowLine(bool active) const {
    if (line) {
        line->GetSceneObject().SetActive(active);
    }
}

}  // namespace railguard
