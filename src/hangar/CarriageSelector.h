#pragma once

#include <functional>
#include <memory>

#include "assembly/Carriage.h"
#include "hangar/CandidateCarousel.h"
#include "platform/core/Event.h"

namespace railguard {

// The hangar's carousel of candidate carriages at the selected train position: it offers
// installing the browsed carriage, uninstalling the installed one and moving it one place
// toward the rear or the front, and tells the hangar by its events; it never edits the train.
class CarriageSelector : public CandidateCarousel<Carriage> {
public:
    using UninstallPredicate = std::function<bool()>;

    platform::Event<Carriage*> OnSelectCarriage;
    platform::Event<Carriage*, int> OnInstallTrainCarriage;
    platform::Event<int> OnUninstallTrainCarriage;
    platform::Event<int, int> OnSwapCarriages;

    // Either rule may be none: no install rule allows every install; without an uninstall
    // rule uninstalling is never offered.
    void Init(std::shared_ptr<List> carriages, InstallPredicate canInstallCarriage,
              UninstallPredicate canUninstallCarriage);
    // Shows the installed carriage again at its place in the train and takes it out of the
    // list; it still counts as installed.
    void RemoveCurrentCarriageFromAvailableList();

    Carriage* SelectedCarriage() const { return Selected(); }
    Carriage* InstalledCarriage() const { return Installed(); }
    bool IsTrainCarriageIsEmpty() const { return IsPlaceEmpty(); }

protected:
    void ShowCandidate(Carriage& candidate, bool active) override;
    void SetButtons() override;
    void Uninstall() override;
    void RaiseSelect(Carriage* candidate) override;
    void RaiseInstall(Carriage& candidate, int positionIndex) override;
    void RaiseSwap(int fromPositionIndex, int toPositionIndex) override;

private:
    bool UninstallAllowed() const;

    UninstallPredicate canUninstall_;
};

}  // namespace railguard
