/*
 * Runs the editing of the train's carriages. Enter prepares the train selector and the carriage
 * selector, subscribes to both and then selects a position, which hands the carriage there to the
 * carriage selector and updates the description. The carriage selector's events come back as
 * requests, and the handlers here apply them to the train, reconnect the carriages and, after an
 * uninstall or a swap, move the selection. Exit puts the candidates away before the subscriptions
 * end.
 */
#include "hangar/HangarState_HandleTrainCarriages.h"

#include <memory>

#include "assembly/Carriage.h"
#include "assembly/CarriageFactory.h"
#include "assembly/Train.h"
#include "data/CarriageCollection.h"
#include "data/CarriageData.h"
#include "hangar/HangarState_HandleCarriageSlots.h"
#include "platform/core/Log.h"

namespace railguard {

namespace {

// Opens the slots of the carriage at the selected position; the empty place behind the last
// carriage, and a carriage built without slots, have none to open.
void ToCarriageState(const platform::Ref<Hangar>& hangarRef) {
    Hangar* hangar = hangarRef.Get();
    if (!hangar || !hangar->CurrentTrain() || !hangar->TrainCarriageSelector() || !hangar->StateMachine()) {
        return;
    }
    // The position is read at the click, so the button follows the selection without being set
    // again each time it moves.
    Carriage* carriage =
        hangar->CurrentTrain()->GetCarriageAt(hangar->TrainCarriageSelector()->SelectedIndex());
    if (!carriage || carriage->Data()->Slots().empty()) {
        return;
    }
    hangar->StateMachine()->SetState(std::make_shared<HangarState_HandleCarriageSlots>(*hangar, *carriage));
}

}  // namespace

platform::Routine HangarState_HandleTrainCarriages::Enter() {
    // Not checked for null: the hangar owns the machine that runs this state, so it exists while
    // Enter runs.
    railguard::Hangar& hangar = *Hangar();
    TrainCarriageSelector* trainSelector = hangar.TrainCarriageSelector();
    CarriageSelector* carriageSelector = hangar.CarriageSelector();
    Train* train = hangar.CurrentTrain();

    if (trainSelector && train) {
        // Without a train the selector is neither prepared nor listened to, though its UI is still
        // shown below.
        trainSelector->Init(*train);
        Listen(trainSelector, &TrainCarriageSelector::OnSelectTrainCarriage,
               [this](Carriage* carriage, glm::vec3 position, int index) {
                   TrainCarriageSelector_OnSelectTrainCarriage(carriage, position, index);
               });
    }
    if (carriageSelector) {
        // The rules read the train, never this state, so they stay safe after it has left.
        platform::Ref<Train> trainRef(train);
        carriageSelector->Init(
            hangar.AvailableCarriages(),
            [trainRef](const Carriage& carriage, int positionIndex) {
                const Train* t = trainRef.Get();
                return t && t->CanInstallCarriage(carriage, positionIndex);
            },
            [trainRef] {
                const Train* t = trainRef.Get();
                // Uninstalling needs more than one carriage: with 2 it is allowed and leaves 1,
                // with 1 it is refused, so the player cannot empty the train this way.
                return t && t->Carriages().size() > 1;
            });
        Listen(carriageSelector, &CarriageSelector::OnSelectCarriage,
               [this](Carriage* carriage) { CarriageSelector_OnSelectCarriage(carriage); });
        Listen(carriageSelector, &CarriageSelector::OnInstallTrainCarriage,
               [this](Carriage* carriage, int positionIndex) {
                   CarriageSelector_OnInstallTrainCarriage(carriage, positionIndex);
               });
        Listen(carriageSelector, &CarriageSelector::OnUninstallTrainCarriage,
               [this](int positionIndex) { CarriageSelector_OnUninstallTrainCarriage(positionIndex); });
        Listen(carriageSelector, &CarriageSelector::OnSwapCarriages,
               [this](int from, int to) { CarriageSelector_OnSwapCarriages(from, to); });
    }
    if (trainSelector) {
        // Needs the subscriptions made above, because the handler passes the selected carriage on
        // to the carriage selector. It uses the index the selector holds after its Init and not a
        // fixed 0.
        trainSelector->SelectCarriage(trainSelector->SelectedIndex());
    }
    // Needed when no selection reached the handler, for example without a train selector; a
    // missing carriage selector shows the panel as empty.
    UpdateDescription(carriageSelector ? carriageSelector->SelectedCarriage() : nullptr);

    // Both states set the visibility of all four selectors, so the result does not depend on which
    // state ran before.
    if (trainSelector) {
        trainSelector->ShowUI(true);
    }
    if (carriageSelector) {
        carriageSelector->ShowUI(true);
    }
    if (CarriageSlotSelector* slotSelector = hangar.CarriageSlotSelector()) {
        slotSelector->ShowUI(false);
    }
    if (ModuleSelector* moduleSelector = hangar.ModuleSelector()) {
        moduleSelector->ShowUI(false);
    }
    if (UIHangar* ui = hangar.UIHangar()) {
        platform::Ref<railguard::Hangar> hangarRef(&hangar);
        // The handler captures the hangar and not this state, as the button may be pressed when
        // the state has already ended.
        ui->SetChangeStateButton("Overview carriage", [hangarRef] { ToCarriageState(hangarRef); });
    }
    co_return;
}

platform::Routine HangarState_HandleTrainCarriages::Exit() {
    if (railguard::Hangar* hangar = Hangar()) {
        if (CarriageSelector* carriageSelector = hangar->CarriageSelector()) {
            // Hiding comes first because the next call shows the installed carriage again and
            // resets its position, which leaves it visible in the train while the other candidates
            // stay hidden.
            carriageSelector->HideAll();
            carriageSelector->RemoveCurrentCarriageFromAvailableList();
        }
    }
    // Runs with or without a hangar, so no handler that captured this state stays subscribed after
    // Exit.
    StopListening();
    co_return;
}

void HangarState_HandleTrainCarriages::TrainCarriageSelector_OnSelectTrainCarriage(Carriage* carriage,
                                                                                   glm::vec3 position,
                                                                                   int index) {
    CarriageSelector* carriageSelector = Hangar() ? Hangar()->CarriageSelector() : nullptr;
    if (!carriageSelector) {
        return;
    }
    // Same order as in Exit, here for the position being left: its carriage has to be back in the
    // train's view before SetElement replaces it as the installed one.
    carriageSelector->HideAll();
    carriageSelector->RemoveCurrentCarriageFromAvailableList();
    carriageSelector->SetElement(carriage, position, index);
    // Read back from the selector after SetElement, so the panel describes the browsed candidate
    // even when the place itself holds no carriage.
    UpdateDescription(carriageSelector->SelectedCarriage());
}

void HangarState_HandleTrainCarriages::CarriageSelector_OnSelectCarriage(Carriage* carriage) {
    UpdateDescription(carriage);
}

void HangarState_HandleTrainCarriages::LogTrain(const Train& train, std::string_view edit) {
    // One line an edit: the run's log then tells how the player built the train they fought with.
    platform::Log::Info("Hangar: {}; the train has {} carriages", edit, train.Carriages().size());
}

void HangarState_HandleTrainCarriages::CarriageSelector_OnInstallTrainCarriage(Carriage* carriage,
                                                                               int positionIndex) {
    Train* train = Hangar() ? Hangar()->CurrentTrain() : nullptr;
    if (!train || !carriage) {
        return;
    }
    train->ChangeCarriage(positionIndex, *carriage);
    // An edit changes which carriages are neighbours, so each handler that alters the train
    // reconnects them before it logs or moves the selection.
    train->ConnectCarriages();
    LogTrain(*train, "carriage installed");
}

void HangarState_HandleTrainCarriages::CarriageSelector_OnUninstallTrainCarriage(int positionIndex) {
    Train* train = Hangar() ? Hangar()->CurrentTrain() : nullptr;
    if (!train) {
        return;
    }
    train->UninstallCarriageAt(positionIndex);
    train->ConnectCarriages();
    LogTrain(*train, "carriage uninstalled");
    if (TrainCarriageSelector* trainSelector = Hangar()->TrainCarriageSelector()) {
        // The carriage at this position has gone, so the selection steps to the index before it:
        // after an uninstall at 3 it asks for 2. It comes after the reconnecting, so that whatever
        // gets selected is read from the rearranged train.
        trainSelector->SetIndex(positionIndex - 1);
    }
}

void HangarState_HandleTrainCarriages::CarriageSelector_OnSwapCarriages(int fromPositionIndex,
                                                                        int toPositionIndex) {
    Train* train = Hangar() ? Hangar()->CurrentTrain() : nullptr;
    // A swap that reports false ends here: nothing is reconnected or logged, and the selection
    // stays where it was.
    if (!train || !train->SwapCarriages(fromPositionIndex, toPositionIndex)) {
        return;
    }
    train->ConnectCarriages();
    LogTrain(*train, "carriages swapped");
    if (TrainCarriageSelector* trainSelector = Hangar()->TrainCarriageSelector()) {
        // The selection follows the moved carriage: after a swap from 1 to 2 it goes to 2, so the
        // player keeps working on the same one.
        trainSelector->SetIndex(toPositionIndex);
    }
}

void HangarState_HandleTrainCarriages::UpdateDescription(const Carriage* carriage) {
    railguard::CarriageDescription* description = Hangar() ? Hangar()->CarriageDescription() : nullptr;
    if (!description) {
        return;
    }
    if (!carriage) {
        description->SetEmpty();
        return;
    }
    // The panel takes a template and not a built carriage, so the ID is looked up in the
    // collection. The factory that leads there exists because Hangar::Init creates it before
    // starting the machine.
    description->Set(Hangar()->CarriageFactory()->CarriageCollection().GetCarriage(carriage->Data()->ID()));
}

}  // namespace railguard
