#pragma once

#include "data/InitialTrain.h"
#include "platform/content/AssetRef.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace railguard {

class Hangar;
class TrainConstructor;

// Opens the hangar of a scene that was loaded on its own, without the game flow that hands
// the hangar its train: on the player's saved train, else the initial one. When the game
// flow brings the scene in (behind its cover), the flow sets the hangar up and this leaves
// it alone.
class HangarStandaloneStart : public platform::Behaviour {
public:
    platform::Ref<railguard::Hangar> hangar;
    platform::Ref<railguard::TrainConstructor> trainConstructor;
    platform::AssetRef<InitialTrain> initialTrain;

    template <class V>
    void VisitFields(V& v) {
        v("hangar", hangar);
        v("trainConstructor", trainConstructor);
        v("initialTrain", initialTrain);
    }

    void OnStart() override;

private:
    platform::Routine StartWhenNobodyDid();
};

}  // namespace railguard
