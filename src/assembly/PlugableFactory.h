#pragma once

#include <memory>
#include <vector>

#include "data/Team.h"

namespace platform {
class Transform;
}

namespace railguard {

class CarriageItemBase;
class IPlugable;
class PlugableCollection;

// Makes the hangar's stock of spare items: one per active item template, as data and as
// inactive scene objects.
class PlugableFactory {
public:
    explicit PlugableFactory(const railguard::PlugableCollection& plugableCollection)
        : plugableCollection_(&plugableCollection) {}

    const railguard::PlugableCollection& PlugableCollection() const { return *plugableCollection_; }

    // One new item record per active template, in order.
    std::vector<std::shared_ptr<IPlugable>> GetAvailablePlugablesData(Team team) const;
    // One inactive carriage item per data, in order, under `holder`. A missing template, a
    // prototype that is not a carriage item or data of the wrong type throws.
    std::vector<CarriageItemBase*> CreateItems(const std::vector<std::shared_ptr<IPlugable>>& plugables,
                                               platform::Transform& holder) const;

private:
    const railguard::PlugableCollection* plugableCollection_;
};

}  // namespace railguard
