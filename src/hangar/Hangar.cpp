/*
 * Sets up the hangar scene and forwards its two exits as events. Init builds the train, then the
 * hidden candidates for the train's team, then wires the screen, and starts the state machine
 * last, because the first state reads all of these. From then on the states do the editing, and
 * this class only answers the screen's buttons.
 */
#include "hangar/Hangar.h"

#include <utility>

#include "assembly/Train.h"
#include "assembly/TrainConstructor.h"
#include "data/TrainData.h"
#include "hangar/HangarState_HandleTrainCarriages.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/SceneManager.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<Hangar> kRegistration("Hangar");
}

void Hangar::Init(const railguard::TrainConstructor& trainConstructor, std::shared_ptr<TrainData> trainData) {
    trainConstructor_ = &trainConstructor;
    // Read now because CreateTrain takes over the pointer two lines further down, which leaves
    // trainData empty.
    const Team team = trainData->Team();

    Train& train = trainConstructor.CreateTrain(std::move(trainData), holder.Get());
    currentTrain_ = &train;
    train.ShowHUD(false);

    carriageFactory_ = std::make_unique<railguard::CarriageFactory>(trainConstructor.CarriageCollection());
    // The shared vector is emptied, not replaced, so a selector that already holds the pointer
    // sees the new candidates.
    availableCarriages_->clear();
    for (Carriage* carriage : carriageFactory_->CreateCarriages(
             carriageFactory_->GetAvailableCarriagesData(team), GetTransform())) {
        carriage->ShowHUD(false);
        availableCarriages_->emplace_back(carriage);
    }

    plugableFactory_ = std::make_unique<railguard::PlugableFactory>(trainConstructor.PlugableCollection());
    availableItems_->clear();
    for (CarriageItemBase* item :
         plugableFactory_->CreateItems(plugableFactory_->GetAvailablePlugablesData(team), GetTransform())) {
        item->ShowHUD(false);
        availableItems_->emplace_back(item);
    }

    if (!uiSettings) {
        uiSettings =
            GetEngine().Global<platform::SceneManager>().FindObjectOfType<railguard::UISettings>(true);
    }
    if (UISettings* settings = uiSettings.Get()) {
        // In the hangar the overlay offers only its close button and the sound toggles.
        settings->Hide();
        settings->Set(nullptr);
    }

    if (uiElement) {
        // The screen may outlive this controller: its buttons then do nothing.
        platform::Ref<Hangar> self(this);
        uiElement->Init(
            [self] {
                if (Hangar* h = self.Get()) {
                    h->ToBattle();
                }
            },
            [self] {
                if (Hangar* h = self.Get()) {
                    h->ToScenario();
                }
            },
            [self] {
                Hangar* h = self.Get();
                // The overlay is looked up at the click and not captured, so a hangar or overlay
                // that has gone simply makes the button do nothing.
                if (UISettings* settings = h ? h->uiSettings.Get() : nullptr) {
                    settings->Show();
                }
            });
    }

    stateMachine_ = std::make_unique<VeyTools::StateMachineRoutine>("Hangar", *this);
    // The first state is set before Run, so the machine has something to enter when it starts.
    stateMachine_->SetState(std::make_shared<HangarState_HandleTrainCarriages>(*this));
    stateMachine_->Run();
}

void Hangar::ToBattle() {
    Train* train = currentTrain_.Get();
    if (!train) {
        return;
    }
    const std::shared_ptr<TrainData>& data = train->Data();
    // A train that is not both online and assembled leaves the click without effect: no event is
    // raised and no message is shown.
    if (data->IsOnline() && data->IsAssembled()) {
        OnToBattle.Raise(data);
    }
}

void Hangar::ToScenario() {
    OnToScenario.Raise();
}

}  // namespace railguard
