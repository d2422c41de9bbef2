#pragma once

#include <memory>
#include <vector>

#include "data/Team.h"

namespace platform {
class Transform;
}

namespace railguard {

class Carriage;
class CarriageCollection;
class CarriageData;

// Makes the hangar's stock of spare carriages: one empty carriage per active template, as
// data and as hidden scene objects.
class CarriageFactory {
public:
    explicit CarriageFactory(const railguard::CarriageCollection& carriageCollection)
        : carriageCollection_(&carriageCollection) {}

    const railguard::CarriageCollection& CarriageCollection() const { return *carriageCollection_; }

    // One carriage with empty slots and its own health record per active template, in order.
    std::vector<std::shared_ptr<CarriageData>> GetAvailableCarriagesData(Team team) const;
    // One hidden carriage per data, in order, under `holder`. A template that is missing or
    // has no usable prototype throws platform::ContentException.
    std::vector<Carriage*> CreateCarriages(const std::vector<std::shared_ptr<CarriageData>>& carriageDatas,
                                           platform::Transform& holder) const;

private:
    const railguard::CarriageCollection* carriageCollection_;
};

}  // namespace railguard
