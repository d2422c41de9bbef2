/*
 * Runs the editing of one carriage's slots. Enter prepares both selectors, subscribes to them and
 * only then selects slot 0, so the first selection takes the same path as later ones: slot event,
 * module selector, description. Installs and uninstalls go from the module selector's events to
 * the carriage. Exit tidies the candidates before it drops the subscriptions, and the screen's
 * button leads back by giving the machine a new train state.
 */
#include "hangar/HangarState_HandleCarriageSlots.h"

#include <memory>

#include "assembly/Carriage.h"
#include "assembly/PlugableFactory.h"
#include "data/IPlugable.h"
#include "data/PlugableCollection.h"
#include "hangar/HangarState_HandleTrainCarriages.h"

namespace railguard {

namespace {

// The button's handler may outlast the hangar, so it holds a Ref; a hangar that is gone or has no
// machine turns the click into nothing.
void ToTrainState(const platform::Ref<Hangar>& hangarRef) {
    Hangar* hangar = hangarRef.Get();
    if (hangar && hangar->StateMachine()) {
        hangar->StateMachine()->SetState(std::make_shared<HangarState_HandleTrainCarriages>(*hangar));
    }
}

}  // namespace

platform::Routine HangarState_HandleCarriageSlots::Enter() {
    railguard::Hangar& hangar = *Hangar();
    CarriageSlotSelector* slotSelector = hangar.CarriageSlotSelector();
    ModuleSelector* moduleSelector = hangar.ModuleSelector();
    Carriage* carriage = carriage_.Get();

    if (slotSelector && carriage) {
        // Only prepared here: slot 0 is selected further down, once the module selector has its
        // list and its listeners.
        slotSelector->Init(*carriage);
        Listen(slotSelector, &CarriageSlotSelector::OnSelectModuleSlot,
               [this](Carriage* c, CarriageItemBase* item, glm::vec3 position, int positionIndex) {
                   CarriageSlotSelector_OnSelectModuleSlot(c, item, position, positionIndex);
               });
    }
    if (moduleSelector) {
        // Items only need to fit the slot: the hangar asks no energy of them.
        platform::Ref<Carriage> carriageRef(carriage);
        // The rule captures the carriage and not this state, so it can still be asked after the
        // state has ended. A carriage that no longer exists refuses every item.
        moduleSelector->Init(hangar.AvailableItems(),
                             [carriageRef](const CarriageItemBase& item, int positionIndex) {
                                 const Carriage* c = carriageRef.Get();
                                 return c && c->CanInstallItem(positionIndex, item);
                             });
        Listen(moduleSelector, &ModuleSelector::OnSelectCarriageItem,
               [this](CarriageItemBase* item) { ModuleSelector_OnSelectCarriageItem(item); });
        Listen(moduleSelector, &ModuleSelector::OnInstallCarriageItem,
               [this](CarriageItemBase* item, int positionIndex) {
                   ModuleSelector_OnInstallCarriageItem(item, positionIndex);
               });
        Listen(moduleSelector, &ModuleSelector::OnUninstallCarriageItem,
               [this](int positionIndex) { ModuleSelector_OnUninstallCarriageItem(positionIndex); });
    }
    if (slotSelector && carriage) {
        // Raises the slot event, whose handler gives the module selector its first element.
        // SelectSlot throws when slot 0 has no point, so this state needs a carriage that has one.
        slotSelector->SelectSlot(0);
    }
    // Fills the panel when nothing was selected above, for want of a carriage or slot selector;
    // otherwise it repeats what the handler has shown.
    UpdateDescription(moduleSelector ? moduleSelector->SelectedItem() : nullptr);

    if (TrainCarriageSelector* trainSelector = hangar.TrainCarriageSelector()) {
        trainSelector->ShowUI(false);
    }
    if (CarriageSelector* carriageSelector = hangar.CarriageSelector()) {
        carriageSelector->ShowUI(false);
    }
    if (slotSelector) {
        slotSelector->ShowUI(true);
    }
    if (moduleSelector) {
        moduleSelector->ShowUI(true);
    }
    if (UIHangar* ui = hangar.UIHangar()) {
        platform::Ref<railguard::Hangar> hangarRef(&hangar);
        ui->SetChangeStateButton("Overview train", [hangarRef] { ToTrainState(hangarRef); });
    }
    co_return;
}

platform::Routine HangarState_HandleCarriageSlots::Exit() {
    if (railguard::Hangar* hangar = Hangar()) {
        if (ModuleSelector* moduleSelector = hangar->ModuleSelector()) {
            moduleSelector->HideAll();
            moduleSelector->RemoveInstalledItemFromAvailableList();
        }
    }
    // Stands outside the hangar check so that the subscriptions end even when the hangar is gone;
    // each unsubscriber tests its own source.
    StopListening();
    co_return;
}

void HangarState_HandleCarriageSlots::CarriageSlotSelector_OnSelectModuleSlot(Carriage*,
                                                                              CarriageItemBase* item,
                                                                              glm::vec3 position,
                                                                              int positionIndex) {
    ModuleSelector* moduleSelector = Hangar() ? Hangar()->ModuleSelector() : nullptr;
    if (!moduleSelector) {
        return;
    }
    // Both calls deal with the slot being left, so they must come before SetElement names the new
    // one.
    moduleSelector->HideAll();
    moduleSelector->RemoveInstalledItemFromAvailableList();
    moduleSelector->SetElement(item, position, positionIndex);
    // The text follows the selector's own selection, not the item argument, which is null for an
    // empty slot.
    UpdateDescription(moduleSelector->SelectedItem());
}

void HangarState_HandleCarriageSlots::ModuleSelector_OnSelectCarriageItem(CarriageItemBase* item) {
    UpdateDescription(item);
}

void HangarState_HandleCarriageSlots::ModuleSelector_OnInstallCarriageItem(CarriageItemBase* item,
                                                                           int positionIndex) {
    Carriage* carriage = carriage_.Get();
    if (!carriage || !item) {
        return;
    }
    // Frees the slot first, so that the old item returns to the hangar. Replacing A by B in slot 2
    // takes A out, puts it under the hangar and then installs B in slot 2.
    TakeOut(positionIndex);
    carriage->InstallItem(positionIndex, *item);
}

void HangarState_HandleCarriageSlots::ModuleSelector_OnUninstallCarriageItem(int positionIndex) {
    TakeOut(positionIndex);
}

void HangarState_HandleCarriageSlots::TakeOut(int positionIndex) {
    Carriage* carriage = carriage_.Get();
    railguard::Hangar* hangar = Hangar();
    CarriageItemBase* uninstalled = nullptr;
    // The order of the tests matters: the carriage is checked before the call, and the item is
    // read only after UninstallItemAt has had the chance to set it. The hangar comes last, so its
    // absence prevents the new parent but not the uninstalling.
    if (carriage && carriage->UninstallItemAt(positionIndex, uninstalled) && uninstalled && hangar) {
        uninstalled->GetTransform().SetParent(&hangar->GetTransform(), true);
    }
}

void HangarState_HandleCarriageSlots::UpdateDescription(const CarriageItemBase* item) {
    railguard::ModuleDescription* description = Hangar() ? Hangar()->ModuleDescription() : nullptr;
    if (!description) {
        return;
    }
    if (!item || !item->Data()) {
        description->SetEmpty();
        return;
    }
    // The hangar is alive here, since the description was reached through it, and its factory
    // exists because Hangar::Init creates it before the machine starts.
    description->Set(Hangar()->PlugableFactory()->PlugableCollection().GetItem(item->Data()->Key()));
}

}  // namespace railguard
