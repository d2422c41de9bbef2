/*
 * Builds a train and edits its carriage list. Every path that adds a carriage passes it through
 * Required, so the list holds no null entries. Only the constructor touches the locomotive's
 * energy.
 */
#include "data/TrainData.h"

#include <stdexcept>
#include <string>

namespace railguard {

namespace {
// Returns the pointer it was given, so callers can check and store in one expression, before the
// list changes.
std::shared_ptr<CarriageData> Required(std::shared_ptr<CarriageData> carriage) {
    if (!carriage) {
        throw std::invalid_argument("a train's carriage list cannot hold an empty entry");
    }
    return carriage;
}
}  // namespace

TrainData::TrainData(railguard::Team team, std::shared_ptr<LocomotiveData> locomotive,
                     std::vector<std::shared_ptr<CarriageData>> carriages)
    : team_(team), locomotive_(std::move(locomotive)), carriages_(std::move(carriages)) {
    if (!locomotive_) {
        throw std::invalid_argument("a train needs a locomotive");
    }
    // Sums first and subtracts once: carriages needing 3 and 4 remove 7 in one call. A null entry
    // throws before the locomotive is changed.
    std::int32_t required = 0;
    for (auto& carriage : carriages_) {
        required += Required(carriage)->RequiredEnergy();
    }
    locomotive_->RemoveEnergy(required);
}

void TrainData::AddCarriage(std::shared_ptr<CarriageData> carriage) {
    carriages_.push_back(Required(std::move(carriage)));
}

void TrainData::InsertCarriage(std::size_t index, std::shared_ptr<CarriageData> carriage) {
    // An index equal to the size is valid and appends: with three carriages, 3 is accepted and 4
    // throws.
    if (index > carriages_.size()) {
        throw std::out_of_range("InsertCarriage: index " + std::to_string(index) + " is outside 0.." +
                                std::to_string(carriages_.size()));
    }
    carriages_.insert(carriages_.begin() + static_cast<std::ptrdiff_t>(index), Required(std::move(carriage)));
}

void TrainData::RemoveCarriage(const CarriageData& carriage) {
    for (auto it = carriages_.begin(); it != carriages_.end(); ++it) {
        // Compares addresses, not contents, so an equal copy does not match.
        if (it->get() == &carriage) {
            carriages_.erase(it);
            // Must leave at once, since erase invalidates the iterator.
            return;
        }
    }
}

void TrainData::RemoveCarriageAt(std::size_t index) {
    // Stricter than InsertCarriage, because the index must name an existing carriage.
    if (index >= carriages_.size()) {
        throw std::out_of_range("RemoveCarriageAt: index " + std::to_string(index) +
                                " is outside a train of " + std::to_string(carriages_.size()) + " carriages");
    }
    carriages_.erase(carriages_.begin() + static_cast<std::ptrdiff_t>(index));
}

void TrainData::RemoveLastCarriage() {
    // Calling pop_back on an empty vector is undefined, so this case throws first.
    if (carriages_.empty()) {
        throw std::out_of_range("RemoveLastCarriage: the train has no carriages");
    }
    carriages_.pop_back();
}

}  // namespace railguard
