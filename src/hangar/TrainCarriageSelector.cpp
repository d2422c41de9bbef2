/*
 * Maps a position index to a carriage, or to the empty place behind the last one, then glides the
 * camera there and tells the listeners. Init must supply the train first; until then
 * SelectCarriage does nothing.
 */
#include "hangar/TrainCarriageSelector.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "assembly/Carriage.h"
#include "assembly/Train.h"
#include "platform/content/ComponentRegistry.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<TrainCarriageSelector> kRegistration("TrainCarriageSelector");
}

void TrainCarriageSelector::Init(Train& train) {
    currentTrain_ = &train;
    BindButtons();
}

void TrainCarriageSelector::SelectCarriage(int index) {
    Train* train = currentTrain_.Get();
    if (!train) {
        return;
    }
    Carriage* carriage = train->GetCarriageAt(index);
    glm::vec3 position{0.0f};
    if (carriage) {
        position = carriage->Position();
    } else {
        if (train->Carriages().empty()) {
            throw std::logic_error("selecting a position of a train without carriages is not implemented");
        }
        // With three carriages, index 3 finds carriage 2 and is the empty place; index 5 finds
        // nothing and throws before the camera moves.
        Carriage* previous = train->GetCarriageAt(index - 1);
        if (!previous) {
            throw std::out_of_range("train position " + std::to_string(index) +
                                    " is neither a carriage nor the end");
        }
        // One carriage size toward negative z: a last carriage at z -10 with size 4 gives -14.
        position = previous->Position() + glm::vec3(0.0f, 0.0f, -1.0f) * previous->Size();
    }
    GlideTo(position);
    OnSelectTrainCarriage.Raise(carriage, position, index);
}

void TrainCarriageSelector::SetIndex(int index) {
    // With three carriages, 7 becomes 3, the empty place.
    selectedIndex_ = std::clamp(index, 0, LastIndex());
    SelectCarriage(selectedIndex_);
}

int TrainCarriageSelector::LastIndex() const {
    const Train* train = currentTrain_.Get();
    return train ? static_cast<int>(train->Carriages().size()) : 0;
}

}  // namespace railguard
