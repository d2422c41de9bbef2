#pragma once

#include <memory>

#include "combat/CarriageItemBase.h"
#include "hangar/CandidateCarousel.h"
#include "platform/core/Event.h"

namespace railguard {

// The hangar's carousel of candidate items (modules and cargo) at the selected slot: it
// offers installing the browsed item or uninstalling the installed one, which stays where it
// stands and is offered again. Items are never swapped between slots.
class ModuleSelector : public CandidateCarousel<CarriageItemBase> {
public:
    platform::Event<CarriageItemBase*> OnSelectCarriageItem;
    platform::Event<CarriageItemBase*, int> OnInstallCarriageItem;
    platform::Event<int> OnUninstallCarriageItem;
    platform::Event<int, int> OnSwapItems;

    // No install rule allows every install.
    void Init(std::shared_ptr<List> availableItems, InstallPredicate canInstallItem);
    // Shows the installed item at the edited slot's place and takes it out of the list; it
    // still counts as installed.
    void RemoveInstalledItemFromAvailableList();

    CarriageItemBase* SelectedItem() const { return Selected(); }
    CarriageItemBase* InstalledItem() const { return Installed(); }
    bool IsCarriageSlotIsEmpty() const { return IsPlaceEmpty(); }

protected:
    void ShowCandidate(CarriageItemBase& candidate, bool active) override;
    void SetButtons() override;
    void Uninstall() override;
    void RaiseSelect(CarriageItemBase* candidate) override;
    void RaiseInstall(CarriageItemBase& candidate, int positionIndex) override;
    void RaiseSwap(int fromPositionIndex, int toPositionIndex) override;
};

}  // namespace railguard
