#pragma once

#include <memory>
#include <vector>

#include "abilities/IOpposingTrain.h"
#include "assembly/Carriage.h"
#include "assembly/Locomotive.h"
#include "movement/TrainMover.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace railguard {

class CarriageCollection;
class IActivatableAbility;
class IEnemyTrainObserver;
class ITrainStateMachine;
class LocomotiveCollection;
class PlugableCollection;
class TrainData;

// The scene side of a train: a locomotive and a chain of carriages built from a TrainData
// and kept in step with it. Carriage operations change the chain and the data together and
// draw each carriage's energy need from the locomotive's budget, but neither move objects
// nor test the budget: callers ask CanInstallCarriage first and ConnectCarriages after. In
// battle the train fans commands out to the components found among its children, and
// declares itself incompetent once every carriage has lost all its modules.
class Train : public platform::Behaviour, public IOpposingTrain {
public:
    platform::Ref<TrainMover> mover;
    // Where cameras look: half the train's length behind its head.
    platform::Ref<platform::Transform> lookPoint;

    template <class V>
    void VisitFields(V& v) {
        v("mover", mover);
        v("lookPoint", lookPoint);
    }

    platform::Event<> OnIncompetent;

    // Keeps this very data object.
    void Init(std::shared_ptr<TrainData> trainData);
    // Builds the locomotive, the carriages and their items from the data; a content lookup
    // that fails throws platform::ContentException.
    void Construct(const LocomotiveCollection& locomotiveCollection,
                   const CarriageCollection& carriageCollection,
                   const PlugableCollection& plugableCollection);
    // Couples every carriage behind its predecessor and sets Length and the look point.
    void ConnectCarriages();
    void Show(bool active);

    // None outside 0..count-1.
    Carriage* GetCarriageAt(int positionIndex) const;
    // Free energy covers the new carriage's need less that of the carriage now there.
    bool CanInstallCarriage(const Carriage& carriageToInstall, int positionIndex) const;
    // 0 to count; outside throws std::out_of_range and changes nothing.
    void InstallCarriage(int positionIndex, Carriage& carriage);
    void AddCarriage(Carriage& carriage);
    // False when none or not in this train.
    bool UninstallCarriage(Carriage* carriage);
    bool UninstallCarriageAt(int positionIndex);
    // Replaces the carriage at that position (returning its energy first); just behind the
    // last carriage this appends.
    void ChangeCarriage(int positionIndex, Carriage& carriage);
    // Moves the carriage at fromIndex to toIndex, the others closing up; false unless both
    // positions hold a carriage.
    bool SwapCarriages(int fromIndex, int toIndex);

    void Run();
    void SetBattleState();
    void SetIdleState();
    void ActivateAbilities(bool value);
    void SetEnemyTrain(Train* enemyTrain);
    std::vector<IJammable*> Jammables() const override;
    void ClearEnemyTrain();
    void ShowHUD(bool active);

    TrainMover* Mover() const { return mover.Get(); }
    platform::Transform* LookPoint() const { return lookPoint.Get(); }
    railguard::Locomotive* Locomotive() const { return locomotive_.Get(); }
    const std::vector<platform::Ref<Carriage>>& Carriages() const { return carriages_; }
    const std::shared_ptr<TrainData>& Data() const { return data_; }
    const std::vector<platform::Ref<ITrainStateMachine>>& Stateables() const { return stateables_; }
    const std::vector<platform::Ref<IActivatableAbility>>& ActivatableAbilities() const {
        return activatables_;
    }
    const std::vector<platform::Ref<IEnemyTrainObserver>>& EnemyTrainObservers() const { return observers_; }
    float Length() const { return length_; }
    bool IsIncompetent() const { return isIncompetent_; }

    void OnStart() override;
    void OnDestroy() override;

private:
    void Carriage_OnAllModulesAreDied();
    void Mover_OnChangeState(TrainMoverState state);

    std::shared_ptr<TrainData> data_;
    platform::Ref<railguard::Locomotive> locomotive_;
    std::vector<platform::Ref<Carriage>> carriages_;
    std::vector<platform::Ref<ITrainStateMachine>> stateables_;
    std::vector<platform::Ref<IActivatableAbility>> activatables_;
    std::vector<platform::Ref<IEnemyTrainObserver>> observers_;
    platform::Ref<TrainMover> subscribedMover_;
    float length_ = 0.0f;
    bool isIncompetent_ = false;
};

}  // namespace railguard
