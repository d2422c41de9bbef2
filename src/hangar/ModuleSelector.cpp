/*
 * Fits the shared carousel to carriage items. It passes on the item list and install rule, decides
 * which button the panel offers, and turns the carousel's Raise calls into events that carry the
 * item and position indices.
 */
#include "hangar/ModuleSelector.h"

#include <utility>

#include "platform/content/ComponentRegistry.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<ModuleSelector> kRegistration("ModuleSelector");
}

void ModuleSelector::Init(std::shared_ptr<List> availableItems, InstallPredicate canInstallItem) {
    Attach(std::move(availableItems), std::move(canInstallItem));
}

void ModuleSelector::RemoveInstalledItemFromAvailableList() {
    // Read once and captured by value, so the callback does not depend on the selector.
    const glm::vec3 slotPosition = BasePosition();
    RemoveInstalled([slotPosition](CarriageItemBase& item) {
        item.GetSceneObject().SetActive(true);
        item.GetTransform().SetPosition(slotPosition);
    });
}

void ModuleSelector::ShowCandidate(CarriageItemBase& candidate, bool active) {
    candidate.GetSceneObject().SetActive(active);
}

void ModuleSelector::SetButtons() {
    if (!uiElement) {
        return;
    }
    uiElement->ShowSwapButtons(false);
    if (!SelectionInList()) {
        uiElement->ShowInstallButton(false);
        return;
    }
    uiElement->ShowInstallButton(true);
    // Only browsing the installed item itself offers Uninstall; an empty slot or a different item
    // offers Install.
    if (IsCarriageSlotIsEmpty() || SelectedItem() != InstalledItem()) {
        uiElement->SetInstallButton(true, Bound(&ModuleSelector::Install));
    } else {
        uiElement->SetInstallButton(false, Bound(&ModuleSelector::Uninstall));
    }
}

void ModuleSelector::Uninstall() {
    // Cleared before the event, so listeners find the new state, and the buttons are set last to
    // reflect the outcome.
    ClearInstalled();
    OnUninstallCarriageItem.Raise(PositionIndex());
    SetButtons();
}

void ModuleSelector::RaiseSelect(CarriageItemBase* candidate) {
    OnSelectCarriageItem.Raise(candidate);
}

void ModuleSelector::RaiseInstall(CarriageItemBase& candidate, int positionIndex) {
    OnInstallCarriageItem.Raise(&candidate, positionIndex);
}

void ModuleSelector::RaiseSwap(int fromPositionIndex, int toPositionIndex) {
    OnSwapItems.Raise(fromPositionIndex, toPositionIndex);
}

}  // namespace railguard
