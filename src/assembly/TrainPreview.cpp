/*
 * Builds the listed trains one after another at scene start through the constructor's two steps,
 * then shows their HUD and sets them moving. Each entry is handled on its own, so a content error
 * in one is logged and the loop goes on to the next.
 */
#include "assembly/TrainPreview.h"

#include "assembly/Train.h"
#include "data/TrainData.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentError.h"
#include "platform/core/Log.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<TrainPreview> kRegistration("TrainPreview");
}

void TrainPreview::OnStart() {
    if (!constructor) {
        platform::Log::Error("Train preview on '{}': no train constructor", GetSceneObject().Name());
        return;
    }
    for (std::size_t i = 0; i < trains.size(); ++i) {
        const Entry& entry = trains[i];
        try {
            auto data = constructor->GetTrainData(Team(entry.team), entry.train);
            Train& train = constructor->CreateTrain(std::move(data), entry.holder.Get());
            train.ShowHUD(true);
            // A train prototype may come without a mover; such a train is still shown and simply
            // stands still.
            if (train.Mover()) {
                train.Mover()->Move();
            }
            // built_ is still empty only until the first success, so the camera takes the first
            // train that could be built: if entry 0 fails, entry 1 gets it. The test must stay
            // ahead of the emplace_back below.
            if (camera && built_.empty()) {
                camera->Follow(train.LookPoint());
                camera->LookAt(train.LookPoint());
            }
            built_.emplace_back(&train);
        } catch (const platform::ContentException& e) {
            for (const auto& error : e.Errors()) {
                platform::Log::Error("Train preview cannot build train {}: {}", i, error.ToString());
            }
        }
    }
}

}  // namespace railguard
