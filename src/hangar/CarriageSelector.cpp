/*
 * Fits the shared carousel to carriages: it decides how a candidate is shown, which buttons suit
 * the browsed one and which event each action raises. The list and the install rule go on to the
 * base, while the uninstall rule stays here. SetButtons picks the handler that the install button
 * will run, and every edit leaves as an event for a listener to carry out.
 */
#include "hangar/CarriageSelector.h"

#include <utility>

#include "platform/content/ComponentRegistry.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<CarriageSelector> kRegistration("CarriageSelector");
}

void CarriageSelector::Init(std::shared_ptr<List> carriages, InstallPredicate canInstallCarriage,
                            UninstallPredicate canUninstallCarriage) {
    // SetButtons depends on this rule, so it is stored before Attach brings in the list.
    canUninstall_ = std::move(canUninstallCarriage);
    Attach(std::move(carriages), std::move(canInstallCarriage));
}

void CarriageSelector::RemoveCurrentCarriageFromAvailableList() {
    RemoveInstalled([](Carriage& carriage) {
        carriage.Show(true);
        carriage.ResetPosition();
    });
}

void CarriageSelector::ShowCandidate(Carriage& candidate, bool active) {
    candidate.Show(active);
}

void CarriageSelector::SetButtons() {
    if (!uiElement) {
        return;
    }
    if (!SelectionInList()) {
        uiElement->ShowInstallButton(false);
        uiElement->ShowSwapButtons(false);
    } else if (SelectedCarriage() == InstalledCarriage()) {
        // One button serves both actions: on the installed carriage it runs Uninstall, on any
        // other candidate Install.
        const bool canUninstall = UninstallAllowed();
        uiElement->ShowInstallButton(canUninstall);
        uiElement->SetInstallButton(false, Bound(&CarriageSelector::Uninstall));
        uiElement->ShowSwapButtons(canUninstall);
    } else {
        uiElement->ShowInstallButton(true);
        uiElement->SetInstallButton(true, Bound(&CarriageSelector::Install));
        uiElement->ShowSwapButtons(false);
    }
}

void CarriageSelector::Uninstall() {
    // The rule is asked again at the click, because the train may have changed since the buttons
    // were set.
    if (canUninstall_ && !canUninstall_()) {
        return;
    }
    if (Carriage* installed = InstalledCarriage()) {
        installed->Show(false);
    }
    // The installed carriage is hidden before this call, while it can still be fetched; listeners
    // are told last.
    ClearInstalled();
    OnUninstallTrainCarriage.Raise(PositionIndex());
}

void CarriageSelector::RaiseSelect(Carriage* candidate) {
    OnSelectCarriage.Raise(candidate);
}

void CarriageSelector::RaiseInstall(Carriage& candidate, int positionIndex) {
    OnInstallTrainCarriage.Raise(&candidate, positionIndex);
}

void CarriageSelector::RaiseSwap(int fromPositionIndex, int toPositionIndex) {
    OnSwapCarriages.Raise(fromPositionIndex, toPositionIndex);
}

bool CarriageSelector::UninstallAllowed() const {
    return canUninstall_ && canUninstall_();
}

}  // namespace railguard
