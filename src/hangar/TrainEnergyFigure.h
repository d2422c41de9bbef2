#pragma once

#include <glm/vec4.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace railguard {

class Hangar;

// The hangar's live energy figure: what the train's carriages need against the
// locomotive's budget ("7 / 10"), coloured as over budget once the train may not fight.
class TrainEnergyFigure : public platform::Behaviour {
public:
    platform::Ref<railguard::Hangar> hangar;
    platform::Ref<platform::Text> label;
    glm::vec4 withinBudgetColor{1.0f};
    glm::vec4 overBudgetColor{1.0f, 0.3f, 0.3f, 1.0f};

    template <class V>
    void VisitFields(V& v) {
        v("hangar", hangar);
        v("label", label);
        v("withinBudgetColor", withinBudgetColor);
        v("overBudgetColor", overBudgetColor);
    }

    void OnUpdate() override;
    // Follows the train now rather than at the next frame.
    void Refresh();
};

}  // namespace railguard
