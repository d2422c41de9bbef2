/*
 * Runs a carriage from its data: Init ties the body unit and abilities to the record, then
 * ConstructModules builds an object for each filled slot. Installing and removing items later
 * updates the scene map, the data and the watch lists together. Deaths arrive as events: the
 * body's death kills the watched modules and switches the carriage off, while a module's death
 * rechecks whether all are lost. Init must come first, since the slot operations read the data
 * without a null check.
 */
#include "assembly/Carriage.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>

#include "abilities/ICarriageAbility.h"
#include "assembly/TeamPaint.h"
#include "combat/IEnabled.h"
#include "data/CarriageData.h"
#include "data/PlugableCollection.h"
#include "data/SlotData.h"
#include "data/ValueData.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentError.h"
#include "platform/content/Prototype.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"

namespace railguard {

namespace {

const platform::ComponentRegistration<Carriage> kRegistration("Carriage");

// With 4 slots, index 4 is reported as outside 0..3. The size becomes an int before 1 is taken
// off, so a carriage with no slots reports 0..-1 instead of a wrapped unsigned number.
void CheckSlotIndex(const CarriageData& data, int positionIndex, const char* operation) {
    if (positionIndex < 0 || static_cast<std::size_t>(positionIndex) >= data.Slots().size()) {
        throw std::out_of_range(std::string(operation) + ": slot index " + std::to_string(positionIndex) +
                                " is outside 0.." +
                                std::to_string(static_cast<int>(data.Slots().size()) - 1));
    }
}

}  // namespace

void Carriage::Init(std::shared_ptr<CarriageData> data) {
    data_ = std::move(data);
    if (unit) {
        unit->Init(data_->Team(), data_->HealthData());
    }
    if (auto* paint = GetComponent<TeamPaint>()) {
        paint->Apply(data_->Team());
    }
    for (ICarriageAbility* ability : GetSceneObject().GetComponents<ICarriageAbility>()) {
        // The source goes in before Init, so an ability that hands its damage on during Init hands
        // it on with the team and carriage ID filled in.
        ability->SetDamageSource({data_->Team(), 0, data_->ID()});
        ability->Init(data_->Team());
    }
    // Comes after the abilities are initialised, so that switching them off is the last thing done
    // to them here.
    if (data_->HealthData()->IsDepleted()) {
        EnterDeadState();
    }
}

// The data already holds these items, so unlike InstallItem this fills the module map and the
// watches and leaves the data alone.
void Carriage::ConstructModules(const PlugableCollection& plugableCollection) {
    platform::Engine& engine = GetEngine();
    const auto& slots = data_->Slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const SlotData& slot = *slots[i];
        const std::shared_ptr<IPlugable> installed = slot.Item();
        if (!installed) {
            continue;
        }
        const PlugableTemplateData& itemTemplate = plugableCollection.GetItem(installed->Key());
        const platform::Prototype* prototype = itemTemplate.Prototype();
        // The parent point is found by the slot's own PositionIndex(), while the module map below
        // is keyed by the slot's place in the data's list.
        ModuleSlot* point = GetModuleSlotAt(slot.PositionIndex());
        if (!prototype || !point) {
            throw platform::ContentException(
                {{GetSceneObject().Name(), "/moduleSlots",
                  !prototype ? installed->Key().ToString() + " has no prototype"
                             : "no slot point for slot position " + std::to_string(slot.PositionIndex())}});
        }
        auto& item = prototype->Instantiate<CarriageItemBase>(engine, &point->GetTransform());
        item.Init(installed);
        modules_[static_cast<int>(i)] = &item;
        // An item without a Unit is not watched, so it has no say in whether all modules are dead.
        if (Unit* itemUnit = item.GetComponent<Unit>()) {
            Watch(static_cast<int>(i), *itemUnit);
        }
    }
}

void Carriage::SetPosition(glm::vec3 position) {
    position_ = position;
    GetTransform().SetPosition(position);
}

// Goes back to the last place given to SetPosition, or to the origin if there was none; moving the
// transform directly does not change that place.
void Carriage::ResetPosition() {
    GetTransform().SetPosition(position_);
}

void Carriage::Show(bool active) {
    GetSceneObject().SetActive(active);
}

CarriageItemBase* Carriage::GetModuleAt(int positionIndex) const {
    auto it = modules_.find(positionIndex);
    return it == modules_.end() ? nullptr : it->second.Get();
}

ModuleSlot* Carriage::GetModuleSlotAt(int positionIndex) const {
    if (positionIndex < 0 || static_cast<std::size_t>(positionIndex) >= moduleSlots.size()) {
        return nullptr;
    }
    return moduleSlots[static_cast<std::size_t>(positionIndex)].Get();
}

bool Carriage::CanInstallItem(int positionIndex, const CarriageItemBase& item) const {
    CheckSlotIndex(*data_, positionIndex, "CanInstallItem");
    // Held in a local so that the record outlives the call that takes its raw pointer.
    const std::shared_ptr<IPlugable> itemData = item.Data();
    return data_->Slots()[static_cast<std::size_t>(positionIndex)]->CanInstall(itemData.get());
}

void Carriage::InstallItem(int positionIndex, CarriageItemBase& item) {
    CheckSlotIndex(*data_, positionIndex, "InstallItem");
    // The replaced item is no longer part of the carriage: its unit must not die with it nor
    // count among its modules.
    UnwatchSlot(positionIndex);
    // The old unit has to be unwatched before this point: Watch overwrites the slot's entry, and
    // the old unit would then stay in the list with no slot leading to it.
    modules_[positionIndex] = &item;
    data_->InstallItem(static_cast<std::size_t>(positionIndex), item.Data());
    if (Unit* itemUnit = item.GetComponent<Unit>()) {
        Watch(positionIndex, *itemUnit);
    }
    // An index that has a data slot but no slot point still installs; the item just keeps its
    // present parent.
    if (ModuleSlot* point = GetModuleSlotAt(positionIndex)) {
        item.GetTransform().SetParent(&point->GetTransform(), true);
    }
}

bool Carriage::UninstallItemAt(int positionIndex, CarriageItemBase*& uninstalledItem) {
    uninstalledItem = nullptr;
    auto it = modules_.find(positionIndex);
    if (it == modules_.end()) {
        return false;
    }
    // Read before the erase, which ends the map entry. If the item's object was already destroyed
    // this is null, and the call still clears the slot and returns true.
    CarriageItemBase* item = it->second.Get();
    modules_.erase(it);
    data_->UninstallItemAt(static_cast<std::size_t>(positionIndex));
    UnwatchSlot(positionIndex);
    uninstalledItem = item;
    return true;
}

void Carriage::ShowHUD(bool active) {
    if (unit) {
        unit->ShowHUD(active);
    }
    for (const auto& [index, item] : modules_) {
        if (item) {
            item->ShowHUD(active);
        }
    }
}

float Carriage::Size() const {
    if (!frontConnector || !rearConnector) {
        return 0.0f;
    }
    return glm::distance(frontConnector->GetTransform().Position(), rearConnector->GetTransform().Position());
}

void Carriage::OnEnable() {
    if (unit) {
        // Remembers which unit was subscribed to, so OnDisable unsubscribes from that one even if
        // the public field has changed since.
        watchedUnit_ = unit;
        unit->OnDie.Subscribe(this, &Carriage::Unit_OnDie);
    }
}

void Carriage::OnDisable() {
    if (watchedUnit_) {
        watchedUnit_->OnDie.Unsubscribe(this, &Carriage::Unit_OnDie);
    }
    watchedUnit_ = nullptr;
}

// Module watches last through disabling and end here, unlike the body's, which follow OnEnable and
// OnDisable. A module unit that outlives the carriage would otherwise call into a destroyed
// object.
void Carriage::OnDestroy() {
    for (const auto& moduleUnit : moduleUnits_) {
        if (moduleUnit) {
            moduleUnit->OnDie.Unsubscribe(this, &Carriage::ModuleUnit_OnDie);
        }
    }
    moduleUnits_.clear();
    slotUnits_.clear();
}

void Carriage::Watch(int positionIndex, Unit& moduleUnit) {
    moduleUnits_.emplace_back(&moduleUnit);
    slotUnits_[positionIndex] = &moduleUnit;
    moduleUnit.OnDie.Subscribe(this, &Carriage::ModuleUnit_OnDie);
}

void Carriage::UnwatchSlot(int positionIndex) {
    auto slot = slotUnits_.find(positionIndex);
    if (slot == slotUnits_.end()) {
        return;
    }
    // Found by the slot, not by the item: an item destroyed before it was replaced or
    // removed no longer tells which unit it had.
    const platform::Ref<Unit> moduleUnit = slot->second;
    // The Ref was copied out first because erasing destroys the map's own.
    slotUnits_.erase(slot);
    auto it = std::find(moduleUnits_.begin(), moduleUnits_.end(), moduleUnit);
    if (it != moduleUnits_.end()) {
        moduleUnits_.erase(it);
    }
    if (moduleUnit) {
        moduleUnit->OnDie.Unsubscribe(this, &Carriage::ModuleUnit_OnDie);
    }
}

void Carriage::Unit_OnDie(Unit&) {
    // A copy: each death may make a watcher change the list.
    const std::vector<platform::Ref<Unit>> units = moduleUnits_;
    // A unit may be destroyed during the loop by an earlier death, so each Ref is tested just
    // before its Kill.
    for (const auto& moduleUnit : units) {
        if (moduleUnit) {
            moduleUnit->Kill();
        }
    }
    EnterDeadState();
}

void Carriage::ModuleUnit_OnDie(Unit&) {
    // A unit destroyed with its item counts as lost.
    isAllModulesAreDead_ = std::all_of(moduleUnits_.begin(), moduleUnits_.end(),
                                       [](const platform::Ref<Unit>& u) { return !u || u->IsDead(); });
    // With two watched modules, the first death leaves this false and the second raises the event.
    if (isAllModulesAreDead_) {
        OnAllModulesAreDied.Raise();
    }
}

// Reached from Init for a depleted record and from the body's death. It covers the components on
// the carriage's own object; items are separate objects and are handled through their units.
void Carriage::EnterDeadState() {
    for (IEnabled* enabled : GetSceneObject().GetComponents<IEnabled>()) {
        enabled->Enable(false);
    }
}

}  // namespace railguard
