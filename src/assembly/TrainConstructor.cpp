/*
 * Works in two steps that callers may run apart: GetTrainData resolves the ids of an authored
 * template into a data tree of locomotive, carriages, slots and items, and CreateTrain
 * instantiates a scene train around such data. Both reach the content collections through the
 * accessors at the end, which throw when an asset is unset. Neither step stores anything in the
 * constructor, so one instance can serve many trains.
 */
#include "assembly/TrainConstructor.h"

#include <string>
#include <vector>

#include "assembly/Train.h"
#include "data/CarriageData.h"
#include "data/InitialTrainTemplate.h"
#include "data/LocomotiveData.h"
#include "data/SlotData.h"
#include "data/SlotTemplate.h"
#include "data/TrainData.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentError.h"
#include "platform/core/Engine.h"

namespace railguard {

namespace {

const platform::ComponentRegistration<TrainConstructor> kRegistration("TrainConstructor");

// Turns an unset asset into a content error located at "/" plus the field name, so callers can use
// the result without a null test.
template <class T>
const T& Require(const platform::AssetRef<T>& ref, const char* field) {
    if (!ref) {
        throw platform::ContentException({{"TrainConstructor", std::string("/") + field, "no asset is set"}});
    }
    return *ref;
}

// The one entry of `modules` for slot `index`; none when there is none, a content error
// when there are several.
const IndexKey* FindModuleEntry(const std::vector<IndexKey>& modules, int index, std::size_t carriage) {
    const IndexKey* found = nullptr;
    int count = 0;
    // Scans to the end even after a match, so the error can give the full count: two entries with
    // index 1 report "2 entries have index 1".
    for (const IndexKey& entry : modules) {
        if (entry.index == index) {
            found = &entry;
            ++count;
        }
    }
    if (count > 1) {
        throw platform::ContentException(
            {{"train template", "/carriages/" + std::to_string(carriage) + "/modules",
              std::to_string(count) + " entries have index " + std::to_string(index) +
                  " (each slot takes one item)"}});
    }
    return found;
}

}  // namespace

std::shared_ptr<TrainData> TrainConstructor::GetTrainData(
    Team team, const InitialTrainTemplate& initialTrainTemplate) const {
    const auto& locomotiveTemplate =
        LocomotiveCollection().GetLocomotive(initialTrainTemplate.LocomotiveID());
    auto locomotive = std::make_shared<LocomotiveData>(
        initialTrainTemplate.LocomotiveID(), locomotiveTemplate.EnergyData(), team,
        locomotiveTemplate.BattleEnergyData(), locomotiveTemplate.RegeneratePerSecond());
    std::vector<std::shared_ptr<CarriageData>> carriages;
    const auto& entries = initialTrainTemplate.Carriages();
    for (std::size_t c = 0; c < entries.size(); ++c) {
        const InitialCarriageTemplate& entry = entries[c];
        const CarriageTemplateData& carriageTemplate = CarriageCollection().GetCarriage(entry.CarriageID());
        std::vector<std::unique_ptr<SlotData>> slots;
        const auto& slotTemplates = carriageTemplate.Slots();
        // Slots are matched by position in the carriage template. An entry with index 1 and key 7
        // puts item 7 into the second slot.
        for (std::size_t i = 0; i < slotTemplates.size(); ++i) {
            auto slot = slotTemplates[i]->GetData();
            if (const IndexKey* module = FindModuleEntry(entry.Modules(), static_cast<int>(i), c)) {
                slot->Install(PlugableCollection().GetItem(module->key).GetData(team));
            }
            // Added whether or not an item went in, so slot i of the data stays slot i of the
            // template.
            slots.push_back(std::move(slot));
        }
        carriages.push_back(std::make_shared<CarriageData>(
            carriageTemplate.ID(), carriageTemplate.Health(), carriageTemplate.ArmorType(),
            carriageTemplate.EnergyData(), carriageTemplate.RequiredEnergy(), team, std::move(slots)));
    }
    // The same team went into the locomotive, the carriages and the items above, so the tree
    // agrees on its side throughout.
    return std::make_shared<TrainData>(team, std::move(locomotive), std::move(carriages));
}

Train& TrainConstructor::CreateTrain(std::shared_ptr<TrainData> trainData,
                                     platform::Transform* holder) const {
    // The prototype and the three collections are resolved before Instantiate, so an unset asset
    // throws while there is still no scene object to clean up.
    const platform::Prototype& prototype = Require(trainPrototype, "trainPrototype");
    const auto& locomotives = LocomotiveCollection();
    const auto& carriages = CarriageCollection();
    const auto& plugables = PlugableCollection();
    Train& train = prototype.Instantiate<Train>(GetEngine(), holder);
    // Init must precede Construct, which reads the data, and ConnectCarriages needs the locomotive
    // and carriages that Construct makes.
    try {
        train.Init(std::move(trainData));
        train.Construct(locomotives, carriages, plugables);
        train.ConnectCarriages();
    } catch (...) {
        // Catches every exception type, so the std::logic_error from a locomotive without a
        // connector also removes the half-built train before it travels on unchanged.
        GetEngine().DestroyImmediate(train.GetSceneObject());
        throw;
    }
    return train;
}

// Inside the class this name means the accessor, not the type, which is why the header writes the
// type with its namespace. The same holds for the two below.
const LocomotiveCollection& TrainConstructor::LocomotiveCollection() const {
    return Require(locomotiveCollection, "locomotiveCollection");
}

const CarriageCollection& TrainConstructor::CarriageCollection() const {
    return Require(carriageCollection, "carriageCollection");
}

const PlugableCollection& TrainConstructor::PlugableCollection() const {
    return Require(plugableCollection, "plugableCollection");
}

}  // namespace railguard
