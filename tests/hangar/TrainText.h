#pragma once

#include <string>

#include "data/CarriageData.h"
#include "data/LocomotiveData.h"
#include "data/SlotData.h"
#include "data/TrainData.h"

namespace hangartest {

// "L1 | C1[-, Module 2, Cargo 1] | C3[-]": the locomotive, then each carriage with what its
// slots hold, so two trains compare in one line that says where they differ.
inline std::string TrainText(const railguard::TrainData& train) {
    std::string text = "L" + std::to_string(train.Locomotive()->ID());
    for (const auto& carriage : train.Carriages()) {
        text += " | C" + std::to_string(carriage->ID()) + "[";
        for (std::size_t i = 0; i < carriage->Slots().size(); ++i) {
            const auto item = carriage->Slots()[i]->Item();
            text += (i ? ", " : "") + (item ? item->Key().ToString() : std::string("-"));
        }
        text += "]";
    }
    return text;
}

}  // namespace hangartest
