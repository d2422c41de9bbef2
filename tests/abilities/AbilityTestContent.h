#pragma once

#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "abilities/AbilityHandler.h"
#include "combat/Unit.h"
#include "data/Team.h"
#include "data/ValueData.h"
#include "movement/EnergyGenerator.h"
#include "platform/content/AssetDatabase.h"
#include "platform/content/Prototype.h"
#include "support/EngineFixture.h"
#include "support/TempContent.h"

namespace abilitiestest {

// Prototypes of the ability parts in a content folder of their own: a barrage carriage with
// two cannons on each flank, a sticky-bomb carriage, the bomb, the missile pod, a rocket pod
// with three launchers, the jammer, and what they fire.
class AbilityTestContent {
public:
    AbilityTestContent();

    const platform::Prototype& Get(const std::string& name) const {
        return *assets_->Get<platform::Prototype>(name);
    }

private:
    testsupport::TempContent folder_;
    std::unique_ptr<platform::AssetDatabase> assets_;
};

// A fresh engine with physics and the ability content, an energy generator to pay with and
// targets to fire at.
class AbilityFixture : public testsupport::EngineFixture {
protected:
    static constexpr float kTick = 0.02f;

    void SetUp() override;

    // A unit of `team` with a kinematic body and a box collider of `size` at `position`.
    railguard::Unit& MakeUnit(glm::vec3 position, railguard::Team team, float health = 100.0f,
                              glm::vec3 size = {1, 1, 1}, const std::string& name = "Unit");
    // A unit that is also a carriage, as the missile pod wants.
    railguard::Unit& MakeCarriageUnit(glm::vec3 position, railguard::Team team, float health = 100.0f);
    // Readies a handler for a fight, paid from `generator`.
    void Arm(railguard::AbilityHandler& handler);
    float Energy() const { return energy->CurrentValue(); }
    int CountRoots(const std::string& name);

    AbilityTestContent content;
    railguard::EnergyGenerator* generator = nullptr;
    std::shared_ptr<railguard::ValueData> energy;
};

}  // namespace abilitiestest
