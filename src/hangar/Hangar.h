#pragma once

#include <memory>
#include <vector>

#include "assembly/CarriageFactory.h"
#include "assembly/PlugableFactory.h"
#include "game/IHangarController.h"
#include "hangar/CarriageDescription.h"
#include "hangar/CarriageSelector.h"
#include "hangar/CarriageSlotSelector.h"
#include "hangar/ModuleDescription.h"
#include "hangar/ModuleSelector.h"
#include "hangar/TrainCarriageSelector.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "statemachine/StateMachineRoutine.h"
#include "ui/UIHangar.h"
#include "ui/UISettings.h"

namespace railguard {

class Train;
class TrainConstructor;
class TrainData;

// The controller of the hangar scene: it builds the player's train and one hidden candidate
// for every carriage and item the side may use, and runs the "Hangar" machine whose two
// states edit the train's carriages or one carriage's slots. Every edit lands in the scene
// train and so in the very TrainData it was given, which the battle button hands on.
class Hangar : public platform::Behaviour, public IHangarController {
public:
    using CarriageList = std::vector<platform::Ref<Carriage>>;
    using ItemList = std::vector<platform::Ref<CarriageItemBase>>;

    platform::Ref<railguard::UIHangar> uiElement;
    // The settings overlay the settings button opens; when the scene does not name one, Init
    // takes the first overlay the loaded scene holds, shown or hidden.
    platform::Ref<railguard::UISettings> uiSettings;
    platform::Ref<railguard::TrainCarriageSelector> trainCarriageSelector;
    platform::Ref<railguard::CarriageSelector> carriageSelector;
    platform::Ref<railguard::CarriageSlotSelector> carriageSlotSelector;
    platform::Ref<railguard::ModuleSelector> moduleSelector;
    platform::Ref<railguard::CarriageDescription> carriageDescription;
    platform::Ref<railguard::ModuleDescription> moduleDescription;
    // Parent of the player's train.
    platform::Ref<platform::Transform> holder;

    template <class V>
    void VisitFields(V& v) {
        v("uiElement", uiElement);
        v("uiSettings", uiSettings);
        v("trainCarriageSelector", trainCarriageSelector);
        v("carriageSelector", carriageSelector);
        v("carriageSlotSelector", carriageSlotSelector);
        v("moduleSelector", moduleSelector);
        v("carriageDescription", carriageDescription);
        v("moduleDescription", moduleDescription);
        v("holder", holder);
    }

    // Raised by the battle button with the edited data, only for a train that may fight.
    platform::Event<std::shared_ptr<TrainData>> OnToBattle;
    platform::Event<> OnToScenario;

    // Builds the train and the candidates and starts the machine in the train state. A
    // content lookup that fails throws platform::ContentException.
    void Init(const railguard::TrainConstructor& trainConstructor,
              std::shared_ptr<TrainData> trainData) override;
    platform::Event<std::shared_ptr<TrainData>>& ToBattleEvent() override { return OnToBattle; }
    platform::Event<>& ToScenarioEvent() override { return OnToScenario; }

    const railguard::TrainConstructor* TrainConstructor() const { return trainConstructor_.Get(); }
    const railguard::CarriageFactory* CarriageFactory() const { return carriageFactory_.get(); }
    const railguard::PlugableFactory* PlugableFactory() const { return plugableFactory_.get(); }
    Train* CurrentTrain() const { return currentTrain_.Get(); }
    // The candidate lists the selectors share.
    const std::shared_ptr<CarriageList>& AvailableCarriages() const { return availableCarriages_; }
    const std::shared_ptr<ItemList>& AvailableItems() const { return availableItems_; }
    VeyTools::StateMachineRoutine* StateMachine() const { return stateMachine_.get(); }

    railguard::UIHangar* UIHangar() const { return uiElement.Get(); }
    railguard::TrainCarriageSelector* TrainCarriageSelector() const { return trainCarriageSelector.Get(); }
    railguard::CarriageSelector* CarriageSelector() const { return carriageSelector.Get(); }
    railguard::CarriageSlotSelector* CarriageSlotSelector() const { return carriageSlotSelector.Get(); }
    railguard::ModuleSelector* ModuleSelector() const { return moduleSelector.Get(); }
    railguard::CarriageDescription* CarriageDescription() const { return carriageDescription.Get(); }
    railguard::ModuleDescription* ModuleDescription() const { return moduleDescription.Get(); }

private:
    void ToBattle();
    void ToScenario();

    platform::Ref<const railguard::TrainConstructor> trainConstructor_;
    std::unique_ptr<railguard::CarriageFactory> carriageFactory_;
    std::unique_ptr<railguard::PlugableFactory> plugableFactory_;
    platform::Ref<Train> currentTrain_;
    std::shared_ptr<CarriageList> availableCarriages_ = std::make_shared<CarriageList>();
    std::shared_ptr<ItemList> availableItems_ = std::make_shared<ItemList>();
    std::unique_ptr<VeyTools::StateMachineRoutine> stateMachine_;
};

}  // namespace railguard
