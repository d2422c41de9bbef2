/*
 * Starts the hangar one frame after the scene starts, unless a cover is present or the hangar
 * already has a train. The checks run in a fixed order: cover, one frame's wait, existing train,
 * then the references that Init needs. Missing references and failed content lookups end in the
 * log.
 */
#include "hangar/HangarStandaloneStart.h"

#include "assembly/TrainConstructor.h"
#include "data/Team.h"
#include "data/TrainData.h"
#include "hangar/Hangar.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/routine/Waits.h"
#include "ui/Cover.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<HangarStandaloneStart> kRegistration("HangarStandaloneStart");

constexpr Team kPlayerTeam{1};
}  // namespace

void HangarStandaloneStart::OnStart() {
    StartRoutine(StartWhenNobodyDid());
}

platform::Routine HangarStandaloneStart::StartWhenNobodyDid() {
    // The game flow brings its scenes in behind its cover and sets the hangar up in the frame
    // the scene starts, after this component's start.
    if (Cover::Instance()) {
        co_return;
    }
    co_await platform::NextFrame();
    Hangar* target = hangar.Get();
    // The hangar is resolved after the wait, as it may have gone meanwhile. A current train shows
    // that Init has already run, and a second run would build another train.
    if (!target || target->CurrentTrain()) {
        co_return;
    }
    const TrainConstructor* constructor = trainConstructor.Get();
    const InitialTrain* initial = initialTrain.Get();
    if (!constructor || !initial) {
        platform::Log::Error(
            "HangarStandaloneStart on '{}' lacks its train constructor or initial train; "
            "the hangar stays empty",
            GetSceneObject().Name());
        co_return;
    }
    try {
        target->Init(*constructor, constructor->GetTrainData(kPlayerTeam, initial->GetTrain()));
    } catch (const platform::ContentException& e) {
        platform::Log::Error("The hangar cannot be opened: {}", e.what());
    }
}

}  // namespace railguard
