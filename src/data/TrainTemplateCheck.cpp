/*
 * Checks one authored train by resolving its locomotive, carriage and item ids against three
 * collections and comparing each placed item with its slot. The collections come first, and the
 * check stops there if one is unusable. After that a failed lookup yields null and the walk goes
 * on, so one pass can report several problems. Findings are appended to the caller's list, each
 * with the file and a JSON pointer to the entry at fault.
 */
#include "data/TrainTemplateCheck.h"

#include <algorithm>
#include <vector>

#include "data/CargoTemplateData.h"
#include "data/CarriageCollection.h"
#include "data/LocomotiveCollection.h"
#include "data/ModuleTemplateData.h"
#include "data/PlugableCollection.h"

namespace railguard {

namespace {

using platform::ContentErrors;
using platform::ContentException;
using platform::JsonPointerAppend;

// The one collection of type T in the content; none or several is reported once per train.
// A collection with problems of its own is not looked into (those are reported already).
template <class T>
const T* OneCollection(const platform::AssetDatabase& assets, const char* typeName, const std::string& file,
                       const std::string& pointer, ContentErrors& errors) {
    const auto all = assets.All<T>();
    if (all.size() != 1) {
        errors.push_back({file, pointer,
                          "the content needs exactly one " + std::string(typeName) +
                              " to build this train from, and has " + std::to_string(all.size())});
        return nullptr;
    }
    // A broken collection gives null without a new error, yet the caller treats it like a missing
    // one and leaves the train unchecked.
    return all.front()->Broken() ? nullptr : all.front();
}

// Runs `lookup`, turning its content error into one at the place that named the id.
template <class F>
auto Lookup(F lookup, const std::string& file, const std::string& pointer, ContentErrors& errors)
    -> decltype(&lookup()) {
    // `lookup` returns a reference, and its address becomes a pointer that is null exactly when a
    // ContentException was caught. The collection's own file survives only in the message text;
    // exceptions of other types pass through.
    try {
        return &lookup();
    } catch (const ContentException& e) {
        for (const platform::ContentError& cause : e.Errors()) {
            errors.push_back({file, pointer, cause.message + " in " + cause.file});
        }
        return nullptr;
    }
}

// A module slot takes only a module of its own size; any other slot is tried as a cargo slot. A
// cargo item offered to a module slot makes the second cast null, so the answer is false without a
// size being read. A slot of neither kind fits nothing.
bool Fits(const SlotTemplate& slot, const PlugableTemplateData& item) {
    if (const auto* module = dynamic_cast<const ModuleSlotTemplate*>(&slot)) {
        const auto* m = dynamic_cast<const ModuleTemplateData*>(&item);
        return m && m->ModuleSlotType() == module->SlotSize();
    }
    const auto* cargo = dynamic_cast<const CargoSlotTemplate*>(&slot);
    const auto* c = dynamic_cast<const CargoTemplateData*>(&item);
    return cargo && c && c->CargoSlotType() == cargo->SlotSize();
}

}  // namespace

void CheckTrainTemplate(const InitialTrainTemplate& train, const platform::AssetDatabase& assets,
                        const std::string& file, const std::string& pointer, ContentErrors& errors) {
    const auto* locomotives =
        OneCollection<LocomotiveCollection>(assets, "LocomotiveCollection", file, pointer, errors);
    const auto* carriages =
        OneCollection<CarriageCollection>(assets, "CarriageCollection", file, pointer, errors);
    const auto* items =
        OneCollection<PlugableCollection>(assets, "PlugableCollection", file, pointer, errors);
    // Tested only after all three searches, so content lacking two collections gets both errors in
    // one pass.
    if (!locomotives || !carriages || !items) {
        return;
    }
    // The result is dropped: nothing below depends on the locomotive, so only a failed lookup
    // matters.
    Lookup([&]() -> const LocomotiveTemplate& { return locomotives->GetLocomotive(train.LocomotiveID()); },
           file, JsonPointerAppend(pointer, "locomotiveID"), errors);
    for (std::size_t c = 0; c < train.Carriages().size(); ++c) {
        const InitialCarriageTemplate& entry = train.Carriages()[c];
        const std::string carriagePointer = JsonPointerAppend(JsonPointerAppend(pointer, "carriages"), c);
        const CarriageTemplateData* carriage = Lookup(
            [&]() -> const CarriageTemplateData& { return carriages->GetCarriage(entry.CarriageID()); }, file,
            JsonPointerAppend(carriagePointer, "carriageID"), errors);
        // Starts empty for each carriage, so two carriages of one train may both fill slot 0.
        std::vector<std::int32_t> usedIndexes;
        for (std::size_t m = 0; m < entry.Modules().size(); ++m) {
            const IndexKey& placed = entry.Modules()[m];
            const std::string modulePointer =
                JsonPointerAppend(JsonPointerAppend(carriagePointer, "modules"), m);
            const PlugableTemplateData* item =
                Lookup([&]() -> const PlugableTemplateData& { return items->GetItem(placed.key); }, file,
                       JsonPointerAppend(modulePointer, "key"), errors);
            // Indexes 0, 2, 0 give one error, at the third entry, and another 0 would give a
            // second. This runs before the carriage is needed, so repeats are found even when the
            // carriage id is unknown.
            if (std::find(usedIndexes.begin(), usedIndexes.end(), placed.index) != usedIndexes.end()) {
                errors.push_back(
                    {file, JsonPointerAppend(modulePointer, "index"),
                     "slot " + std::to_string(placed.index) + " is filled twice in this carriage"});
            }
            usedIndexes.push_back(placed.index);
            if (!carriage) {
                continue;
            }
            // The train builder skips an entry for a slot the carriage lacks and installs an
            // item whatever its size, so both leave a playable train: warnings, not errors.
            if (placed.index < 0 || static_cast<std::size_t>(placed.index) >= carriage->Slots().size()) {
                // With 3 slots, -1 and 3 land here and 2 does not. The sign is tested before the
                // cast to size_t, which would turn -1 into a huge number.
                errors.push_back({file, JsonPointerAppend(modulePointer, "index"),
                                  "carriage " + std::to_string(entry.CarriageID()) + " has no slot " +
                                      std::to_string(placed.index) + " (it has " +
                                      std::to_string(carriage->Slots().size()) +
                                      "), so this entry is skipped",
                                  platform::ContentSeverity::Warning});
            } else if (item && !Fits(*carriage->Slots()[static_cast<std::size_t>(placed.index)], *item)) {
                // The range test above makes the slot access valid. An item whose key was not
                // found is null and already reported, so its fit is not judged.
                errors.push_back({file, JsonPointerAppend(modulePointer, "key"),
                                  item->Key().ToString() + " does not fit slot " +
                                      std::to_string(placed.index) + " of carriage " +
                                      std::to_string(entry.CarriageID()) +
                                      " (the kind and size should match)",
                                  platform::ContentSeverity::Warning});
            }
        }
    }
}

}  // namespace railguard
