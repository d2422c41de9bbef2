/*
 * Builds the listed trains on start, then sets them all fighting in a second pass over those that
 * were built. Without a constructor it logs an error and builds nothing.
 */
#include "assembly/FiringRange.h"

#include "assembly/Train.h"
#include "data/TrainData.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentError.h"
#include "platform/core/Log.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<FiringRange> kRegistration("FiringRange");
}

void FiringRange::OnStart() {
    if (!constructor) {
        platform::Log::Error("Firing range on '{}': no train constructor", GetSceneObject().Name());
        return;
    }
    for (std::size_t i = 0; i < trains.size(); ++i) {
        const Entry& entry = trains[i];
        // Caught per entry, so one bad train does not stop the rest. If the second of three fails,
        // the log names train 1 and the built list holds two; other exception types pass through.
        try {
            Train& train = constructor->CreateTrain(constructor->GetTrainData(Team(entry.team), entry.train),
                                                    entry.holder.Get());
            train.ShowHUD(true);
            built_.emplace_back(&train);
        } catch (const platform::ContentException& e) {
            for (const auto& error : e.Errors()) {
                platform::Log::Error("Firing range cannot build train {}: {}", i, error.ToString());
            }
        }
    }
    // Every train is built before any gun looks for targets, so none starts without them.
    for (const auto& train : built_) {
        train->Run();
        train->SetBattleState();
    }
}

}  // namespace railguard
