#pragma once

#include <vector>

#include "data/Team.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Color.h"
#include "platform/render/MeshRenderer.h"

namespace railguard {

// The parts of a locomotive or carriage painted in its side's colour, so that the player's
// train and the enemy's tell apart at a glance. Applied when the owner gets its data.
class TeamPaint : public platform::Component {
public:
    std::vector<platform::Ref<platform::MeshRenderer>> renderers;
    platform::Color playerColor{0.15f, 0.45f, 0.9f, 1.0f};
    platform::Color enemyColor{0.85f, 0.2f, 0.15f, 1.0f};

    template <class V>
    void VisitFields(V& v) {
        v("renderers", renderers);
        v("playerColor", playerColor);
        v("enemyColor", enemyColor);
    }

    // Team 0 belongs to nobody and keeps the authored colours.
    void Apply(Team team);
};

}  // namespace railguard
