/*
 * Checks the parts a carriage is built from, then passes install and uninstall calls on to the
 * slot concerned. Calls by index go through SlotAt, while UninstallItem searches all slots for the
 * item. Because the constructor refuses null records and null slots, the other methods dereference
 * them without testing again.
 */
#include "data/CarriageData.h"

#include <stdexcept>
#include <string>

namespace railguard {

CarriageData::CarriageData(std::int32_t id, std::shared_ptr<ValueData> healthData,
                           railguard::ArmorType armorType, std::shared_ptr<ValueData> energyData,
                           std::int32_t requiredEnergy, railguard::Team team,
                           std::vector<std::unique_ptr<SlotData>> slots)
    : id_(id),
      healthData_(std::move(healthData)),
      armorType_(armorType),
      energyData_(std::move(energyData)),
      requiredEnergy_(requiredEnergy),
      team_(team),
      slots_(std::move(slots)) {
    // Test the members, not the parameters: the parameters have been moved from by now and are
    // null either way.
    if (!healthData_ || !energyData_) {
        throw std::invalid_argument("a carriage needs a health and an energy record");
    }
    for (const auto& slot : slots_) {
        if (!slot) {
            throw std::invalid_argument("a carriage's slot list holds an empty entry");
        }
    }
}

SlotData& CarriageData::SlotAt(std::size_t index, const char* operation) const {
    // The index is unsigned, so a negative number passed by a caller arrives as a huge value and
    // is caught here too.
    if (index >= slots_.size()) {
        throw std::out_of_range(std::string(operation) + ": slot index " + std::to_string(index) +
                                " is outside a carriage of " + std::to_string(slots_.size()) + " slots");
    }
    return *slots_[index];
}

void CarriageData::InstallItem(std::size_t index, std::shared_ptr<IPlugable> item) {
    SlotAt(index, "InstallItem").Install(std::move(item));
}

void CarriageData::UninstallItem(const IPlugable& item) {
    SlotData* holder = nullptr;
    int count = 0;
    for (const auto& slot : slots_) {
        // Compares addresses, not keys, so another item with an equal key does not match.
        if (slot->Item().get() == &item) {
            holder = slot.get();
            ++count;
        }
    }
    // Nothing is uninstalled until the whole list has been counted, so a failure leaves each slot
    // as it was. A count of 1 also guarantees that holder is set.
    if (count != 1) {
        throw std::invalid_argument("UninstallItem: the item is in " + std::to_string(count) +
                                    " slots of this carriage, not in exactly one");
    }
    holder->Uninstall();
}

void CarriageData::UninstallItemAt(std::size_t index) {
    SlotAt(index, "UninstallItemAt").Uninstall();
}

void CarriageData::UninstallAllItems() {
    for (const auto& slot : slots_) {
        slot->Uninstall();
    }
}

}  // namespace railguard
