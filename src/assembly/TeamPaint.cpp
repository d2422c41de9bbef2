/*
 * Tints the listed renderers by team, skipping empty references.
 */
#include "assembly/TeamPaint.h"

#include "platform/content/ComponentRegistry.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<TeamPaint> kRegistration("TeamPaint");
}

void TeamPaint::Apply(Team team) {
    if (team.ID() == 0) {
        return;
    }
    // Team 0 has already returned, so every other team that is not the player's gets the enemy
    // colour.
    const platform::Color color = team.IsPlayer() ? playerColor : enemyColor;
    for (const auto& renderer : renderers) {
        if (renderer) {
            renderer->GetMaterial().SetColor(color);
        }
    }
}

}  // namespace railguard
