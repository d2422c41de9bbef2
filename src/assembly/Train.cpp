/*
 * Builds a train's scene objects from its data, then keeps chain, data and energy budget changing
 * together. Init supplies the data, Construct instantiates the locomotive and carriages under this
 * transform and gathers the components that take commands, and ConnectCarriages places the
 * vehicles end to end. Later edits to the chain go through InstallCarriage and UninstallCarriage,
 * which pair the list change with a data change, an event subscription and an energy transfer.
 * State, ability and enemy commands run over the lists gathered by Construct, while mover and
 * carriage events come back through the two handlers at the end.
 */
#include "assembly/Train.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "abilities/IEnemyTrainObserver.h"
#include "combat/ITrainStateMachine.h"
#include "data/CarriageCollection.h"
#include "data/CarriageData.h"
#include "data/LocomotiveCollection.h"
#include "data/LocomotiveData.h"
#include "data/PlugableCollection.h"
#include "data/TrainData.h"
#include "movement/IActivatableAbility.h"
#include "movement/IEnergyGeneratorObserver.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentError.h"
#include "platform/content/Prototype.h"
#include "platform/core/Engine.h"

namespace railguard {

namespace {

const platform::ComponentRegistration<Train> kRegistration("Train");

// `what` becomes the place named in the error, for example "locomotive 3", so a failed build tells
// which template lacks its prototype.
const platform::Prototype& RequirePrototype(const platform::Prototype* prototype, const std::string& what) {
    if (!prototype) {
        throw platform::ContentException({{what, "/prototype", "no prototype to build from"}});
    }
    return *prototype;
}

// Stores references instead of raw pointers, so the loops that use these lists later can test each
// entry and skip an empty one.
template <class T>
std::vector<platform::Ref<T>> Collect(const platform::SceneObject& root) {
    std::vector<platform::Ref<T>> found;
    for (T* component : root.GetComponentsInChildren<T>(false)) {
        found.emplace_back(component);
    }
    return found;
}

}  // namespace

// Ownership is shared, so carriages installed or removed later also change the object the caller
// passed in. Must run before Construct, which reads from data_ what to build.
void Train::Init(std::shared_ptr<TrainData> trainData) {
    data_ = std::move(trainData);
}

void Train::Construct(const LocomotiveCollection& locomotiveCollection,
                      const CarriageCollection& carriageCollection,
                      const PlugableCollection& plugableCollection) {
    platform::Engine& engine = GetEngine();
    const auto& locomotiveData = data_->Locomotive();
    const LocomotiveTemplate& locomotiveTemplate = locomotiveCollection.GetLocomotive(locomotiveData->ID());
    const auto& locomotivePrototype = RequirePrototype(locomotiveTemplate.Prototype(),
                                                       "locomotive " + std::to_string(locomotiveData->ID()));
    // The type needs its namespace here because the member function Train::Locomotive() hides the
    // plain name inside the class.
    auto& locomotive = locomotivePrototype.Instantiate<railguard::Locomotive>(engine, &GetTransform());
    locomotive.Init(locomotiveData);
    locomotive_ = &locomotive;

    carriages_.clear();
    for (const auto& carriageData : data_->Carriages()) {
        const CarriageTemplateData& carriageTemplate = carriageCollection.GetCarriage(carriageData->ID());
        const auto& prototype =
            RequirePrototype(carriageTemplate.Prototype(), "carriage " + std::to_string(carriageData->ID()));
        auto& carriage = prototype.Instantiate<Carriage>(engine, &GetTransform());
        carriage.Init(carriageData);
        // Receives only the item collection, so Init has to give the carriage its data first.
        carriage.ConstructModules(plugableCollection);
        carriages_.emplace_back(&carriage);
        // Undone by UninstallCarriage when the carriage leaves the train, or by OnDestroy for
        // those still in the chain.
        carriage.OnAllModulesAreDied.Subscribe(this, &Train::Carriage_OnAllModulesAreDied);
    }

    const platform::SceneObject& root = GetSceneObject();
    // Gathered only after the carriages and their modules exist, because the search covers what is
    // under the root at this moment. Nothing else refills these three lists.
    stateables_ = Collect<ITrainStateMachine>(root);
    activatables_ = Collect<IActivatableAbility>(root);
    observers_ = Collect<IEnemyTrainObserver>(root);
    railguard::EnergyGenerator* generator = locomotive.EnergyGenerator();
    // Observers receive the generator even when it is null, so they must cope with none. The
    // energy reset waits until they all hold it.
    for (IEnergyGeneratorObserver* observer : root.GetComponentsInChildren<IEnergyGeneratorObserver>(false)) {
        observer->SetEnergyGenerator(generator);
    }
    if (generator) {
        generator->ResetEnergy();
    }
}

void Train::ConnectCarriages() {
    railguard::Locomotive* locomotive = locomotive_.Get();
    if (!locomotive || !locomotive->Connector()) {
        throw std::logic_error("ConnectCarriages: the train has no locomotive with a connector");
    }
    length_ = locomotive->Size();
    // The connector the next carriage hangs on: the locomotive's at first, then the rear one of
    // the last carriage that has one.
    const railguard::Connector* coupling = locomotive->Connector();
    for (const auto& carriageRef : carriages_) {
        Carriage* carriage = carriageRef.Get();
        if (!carriage) {
            continue;
        }
        length_ += carriage->Size();
        // Read inside the loop, after the previous carriage was moved, so it is that carriage's
        // final rear position. This is why the chain must be placed from front to back.
        const glm::vec3 point = coupling->GetTransform().Position();
        // Distance from the carriage's origin to its front connector. With the coupling at z = -5
        // and the connector 4 ahead of the origin, the origin goes to -5 - 4 = -9 and the two
        // connectors meet at -5. Without a front connector the origin itself lands on the
        // coupling.
        const glm::vec3 frontOffset =
            carriage->FrontConnector()
                ? carriage->FrontConnector()->GetTransform().Position() - carriage->GetTransform().Position()
                : glm::vec3(0.0f);
        carriage->SetPosition(point - frontOffset);
        if (carriage->RearConnector()) {
            coupling = carriage->RearConnector();
        }
    }
    if (lookPoint) {
        // Only z changes, so an authored height or sideways offset survives. A length of 30 puts
        // the point at z = -15.
        glm::vec3 local = lookPoint->LocalPosition();
        local.z = -0.5f * length_;
        lookPoint->SetLocalPosition(local);
    }
}

void Train::Show(bool active) {
    GetSceneObject().SetActive(active);
}

// A position in range can also give none, when the reference stored there is empty.
Carriage* Train::GetCarriageAt(int positionIndex) const {
    if (positionIndex < 0 || static_cast<std::size_t>(positionIndex) >= carriages_.size()) {
        return nullptr;
    }
    return carriages_[static_cast<std::size_t>(positionIndex)].Get();
}

bool Train::CanInstallCarriage(const Carriage& carriageToInstall, int positionIndex) const {
    const Carriage* current = GetCarriageAt(positionIndex);
    // The replaced carriage's energy counts as free, since ChangeCarriage hands it back before
    // drawing the new need. With 10 free, a need of 30 and 20 returned, 10 >= 10 passes. An empty
    // position returns 0, so the full need must be free.
    const int returned = current ? current->Data()->RequiredEnergy() : 0;
    const float freeEnergy = data_->Locomotive()->EnergyData()->CurrentValue();
    return freeEnergy >= static_cast<float>(carriageToInstall.Data()->RequiredEnergy() - returned);
}

void Train::InstallCarriage(int positionIndex, Carriage& carriage) {
    if (positionIndex < 0 || static_cast<std::size_t>(positionIndex) > carriages_.size()) {
        throw std::out_of_range("InstallCarriage: position " + std::to_string(positionIndex) +
                                " is outside 0.." + std::to_string(carriages_.size()));
    }
    // List and data insert at the same index, which keeps both in the same order. An index equal
    // to the count appends to both.
    data_->InsertCarriage(static_cast<std::size_t>(positionIndex), carriage.Data());
    carriages_.insert(carriages_.begin() + positionIndex, platform::Ref<Carriage>(&carriage));
    carriage.OnAllModulesAreDied.Subscribe(this, &Train::Carriage_OnAllModulesAreDied);
    data_->Locomotive()->RemoveEnergy(carriage.Data()->RequiredEnergy());
}

void Train::AddCarriage(Carriage& carriage) {
    InstallCarriage(static_cast<int>(carriages_.size()), carriage);
}

bool Train::UninstallCarriage(Carriage* carriage) {
    if (!carriage) {
        return false;
    }
    // Looked up before anything is touched, so a carriage of another train gets no energy refund
    // and loses no data here.
    auto it = std::find(carriages_.begin(), carriages_.end(), platform::Ref<Carriage>(carriage));
    if (it == carriages_.end()) {
        return false;
    }
    carriages_.erase(it);
    data_->RemoveCarriage(*carriage->Data());
    // From here on the removed carriage's losses no longer reach this train. The object itself is
    // not destroyed, which lets SwapCarriages install it again.
    carriage->OnAllModulesAreDied.Unsubscribe(this, &Train::Carriage_OnAllModulesAreDied);
    data_->Locomotive()->AddEnergy(carriage->Data()->RequiredEnergy());
    return true;
}

bool Train::UninstallCarriageAt(int positionIndex) {
    return UninstallCarriage(GetCarriageAt(positionIndex));
}

// Removal comes first, so the old energy is back before the new need is drawn and the new carriage
// takes the freed index. When the position holds no carriage the removal does nothing and
// InstallCarriage alone decides whether the index is valid.
void Train::ChangeCarriage(int positionIndex, Carriage& carriage) {
    UninstallCarriage(GetCarriageAt(positionIndex));
    InstallCarriage(positionIndex, carriage);
}

bool Train::SwapCarriages(int fromIndex, int toIndex) {
    Carriage* moving = GetCarriageAt(fromIndex);
    if (!moving || !GetCarriageAt(toIndex)) {
        return false;
    }
    // toIndex counts positions after the removal. Moving 0 to 2 in A, B, C leaves B, C and then
    // inserts at 2, giving B, C, A. The energy need is returned and drawn again on the way.
    UninstallCarriage(moving);
    InstallCarriage(toIndex, *moving);
    return true;
}

void Train::Run() {
    for (const auto& stateable : stateables_) {
        if (stateable) {
            stateable->Run();
        }
    }
}

void Train::SetBattleState() {
    for (const auto& stateable : stateables_) {
        if (stateable) {
            stateable->ToFightState();
        }
    }
}

void Train::SetIdleState() {
    for (const auto& stateable : stateables_) {
        if (stateable) {
            stateable->ToIdleState();
        }
    }
}

void Train::ActivateAbilities(bool value) {
    for (const auto& ability : activatables_) {
        if (ability) {
            ability->SetIsActive(value);
        }
    }
}

// A null train is passed on as it is; ClearEnemyTrain relies on that to make the observers forget
// their target.
void Train::SetEnemyTrain(Train* enemyTrain) {
    for (const auto& observer : observers_) {
        if (observer) {
            observer->SetEnemyTrain(enemyTrain);
        }
    }
}

// Searches the children again on each call, unlike the lists kept from Construct, so the result
// reflects the train as it is now.
std::vector<IJammable*> Train::Jammables() const {
    return GetComponentsInChildren<IJammable>();
}

void Train::ClearEnemyTrain() {
    SetEnemyTrain(nullptr);
}

void Train::ShowHUD(bool active) {
    for (const auto& carriage : carriages_) {
        if (carriage) {
            carriage->ShowHUD(active);
        }
    }
}

void Train::OnStart() {
    if (mover) {
        // Remembers which mover was subscribed to, because the public `mover` field may point
        // elsewhere by the time OnDestroy unsubscribes.
        subscribedMover_ = mover;
        mover->OnChangeState.Subscribe(this, &Train::Mover_OnChangeState);
    }
}

void Train::OnDestroy() {
    if (subscribedMover_) {
        subscribedMover_->OnChangeState.Unsubscribe(this, &Train::Mover_OnChangeState);
    }
    for (const auto& carriage : carriages_) {
        if (carriage) {
            carriage->OnAllModulesAreDied.Unsubscribe(this, &Train::Carriage_OnAllModulesAreDied);
        }
    }
}

// The mover can report a state before Construct has made a locomotive, in which case there is no
// effect to switch.
void Train::Mover_OnChangeState(TrainMoverState state) {
    railguard::Locomotive* locomotive = locomotive_.Get();
    if (!locomotive) {
        return;
    }
    // Going straight from speeding up to braking leaves the speed-up effect on until a
    // running or idle state stops both.
    switch (state) {
        case TrainMoverState::Accelerating:
            locomotive->PlayAccelerateEffect();
            break;
        case TrainMoverState::Decelerating:
            locomotive->PlayDecelerateEffect();
            break;
        case TrainMoverState::Idle:
        case TrainMoverState::Moving:
        case TrainMoverState::Adjusting:
            locomotive->StopAccelerateEffect();
            locomotive->StopDecelerateEffect();
            break;
    }
}

void Train::Carriage_OnAllModulesAreDied() {
    // Recomputed over the whole chain at each carriage's report: with three carriages, the first
    // two reports leave it false and the third makes it true and raises the event. An empty
    // reference counts as not dead, so it keeps the result false.
    isIncompetent_ = std::all_of(carriages_.begin(), carriages_.end(), [](const platform::Ref<Carriage>& c) {
        return c && c->IsAllModulesAreDead();
    });
    if (isIncompetent_) {
        OnIncompetent.Raise();
    }
}

}  // namespace railguard
