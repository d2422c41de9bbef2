/*
 * Demonstrates abilities on a firing range. A single routine waits for the range to build its
 * trains, pairs each player-side train with its nearest opponent once, and then uses one ability
 * per interval for as long as it runs. The pairing fills the ability list that the timed part
 * walks through in turn, so it has to come first.
 */
#include "battle/RangeAbilities.h"

#include <glm/geometric.hpp>

#include "abilities/AbilityHandler.h"
#include "assembly/FiringRange.h"
#include "assembly/Train.h"
#include "battle/TrainAbilities.h"
#include "data/AbilityData.h"
#include "data/TrainData.h"
#include "movement/EnergyGenerator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/routine/Waits.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<RangeAbilities> kRegistration("RangeAbilities");
}

void RangeAbilities::OnStart() {
    StartRoutine(Run());
}

platform::Routine RangeAbilities::Run() {
    // The range builds its trains when it starts, which may be after this component.
    while (!range || range->Built().empty()) {
        if (!range) {
            co_return;
        }
        co_await platform::NextFrame();
    }
    FaceOpponents();
    for (;;) {
        co_await platform::WaitForSeconds(interval);
        UseNext();
    }
}

void RangeAbilities::FaceOpponents() {
    const auto& trains = range->Built();
    for (const auto& train : trains) {
        // The other side stands still: its jammers would silence what is being shown.
        if (!train || !train->Data()->Team().IsPlayer()) {
            continue;
        }
        Train* closest = nullptr;
        float closestDistance = 0.0f;
        for (const auto& other : trains) {
            if (!other || other.Get() == train.Get() || other->Data()->Team() == train->Data()->Team()) {
                continue;
            }
            const float distance =
                glm::distance(other->GetTransform().Position(), train->GetTransform().Position());
            // The first candidate is taken whatever its distance, then only a strictly nearer one
            // replaces it: for distances 12, 7 and 9 the second wins, and on a tie the earlier
            // train stays.
            if (!closest || distance < closestDistance) {
                closest = other.Get();
                closestDistance = distance;
            }
        }
        if (!closest) {
            continue;
        }
        train->SetEnemyTrain(closest);
        train->ActivateAbilities(true);
        for (auto& handler : TrainAbilities(*train)) {
            abilities_.push_back(handler);
        }
    }
}

// Tries each ability at most once per call, starting where the last call stopped. With 3 abilities
// and next_ at 2 the order is 2, 0, 1; if 0 fires, the next call starts at 1. An empty list skips
// the loop, and with it the division by its size.
void RangeAbilities::UseNext() {
    for (std::size_t tried = 0; tried < abilities_.size(); ++tried) {
        AbilityHandler* handler = abilities_[next_].Get();
        next_ = (next_ + 1) % abilities_.size();
        if (!handler || !handler->AbilityData()) {
            continue;
        }
        // The ability's full cost is added before every attempt, whatever the generator already
        // holds.
        if (railguard::EnergyGenerator* generator = handler->EnergyGenerator()) {
            generator->AddEnergy(static_cast<float>(handler->AbilityData()->BattleEnergyRequirement()));
        }
        if (handler->ActivateAbility()) {
            return;
        }
    }
}

}  // namespace railguard
