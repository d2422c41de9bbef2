#pragma once

#include <glm/vec3.hpp>

#include "hangar/HangarWalker.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace railguard {

class Carriage;
class Train;

// Walks along the positions of the player's train in the hangar (every carriage, then the
// empty place behind the last one where a carriage can be appended) and glides the camera
// there. The selection survives re-initialising, so the hangar comes back to the same place.
class TrainCarriageSelector : public HangarWalker {
public:
    // The carriage (none for the empty place behind the last), its place, its index.
    platform::Event<Carriage*, glm::vec3, int> OnSelectTrainCarriage;

    void Init(Train& train);
    // Shows that position without storing it. A train without any carriage has no position
    // to show: std::logic_error, and nothing moves.
    void SelectCarriage(int index);
    // Clamped to 0 .. the carriage count, stored, then shown.
    void SetIndex(int index);

    Train* CurrentTrain() const { return currentTrain_.Get(); }

protected:
    int LastIndex() const override;
    void ShowPlace(int index) override { SelectCarriage(index); }

private:
    platform::Ref<Train> currentTrain_;
};

}  // namespace railguard
