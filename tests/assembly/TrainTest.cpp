/*
 * Exercises a train's carriage list, energy bookkeeping, coupling geometry, death rules and
 * command fan-out. Trains are built from JSON templates through the fixture's constructor, while
 * loose carriages come from Spare with an energy need chosen by the test. A carriage operation has
 * to change three things together: the scene chain, the list in the train's data and the
 * locomotive's free energy. ExpectInStep compares the first two and FreeEnergy reads the third.
 * The later tests kill units and follow the result from modules to carriage to train.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "TrainCommandRecorder.h"
#include "TrainFixture.h"
#include "assembly/Carriage.h"
#include "assembly/Train.h"
#include "combat/Targets.h"
#include "data/CarriageData.h"
#include "data/LocomotiveData.h"
#include "data/SlotData.h"
#include "data/TrainData.h"
#include "data/ValueData.h"
#include "movement/EnergyBoostPassiveAbility.h"

using railguard::Carriage;
using railguard::Team;
using railguard::Train;

namespace {

// Gun car, box car, gun car. The energy tests rely on the needs of these cars: 3 for a gun car and
// 2 for the box car.
constexpr const char* kThreeCars = R"({"locomotiveID": 1, "carriages": [
    {"carriageID": 1}, {"carriageID": 3}, {"carriageID": 1}]})";

// One gun car with a gun in each gun slot and a container.
constexpr const char* kArmedCar = R"({"locomotiveID": 1, "carriages": [{"carriageID": 1, "modules": [
    {"index": 0, "key": {"slotType": "Module", "id": 1}},
    {"index": 1, "key": {"slotType": "Module", "id": 1}},
    {"index": 2, "key": {"slotType": "Cargo", "id": 1}}]}]})";

class TrainTest : public testsupport::TrainFixture {
protected:
    Train& Build(const char* json, Team team = Team(1)) {
        return constructor().CreateTrain(constructor().GetTrainData(team, Template(json)), nullptr);
    }

    // A box car, outside any train, needing `requiredEnergy`.
    Carriage& Spare(int requiredEnergy, float health = 80.0f) {
        // The data is put together by hand instead of being read from the content, so that a test
        // can pick the energy need and the health. It has no slots, so the carriage carries no
        // modules. Init must run before the carriage is used, since it ties this data to the new
        // object.
        auto data = std::make_shared<railguard::CarriageData>(
            3, std::make_shared<railguard::ValueData>(health, 80.0f), railguard::ArmorType::None,
            std::make_shared<railguard::ValueData>(0.0f, 0.0f), requiredEnergy, Team(1),
            std::vector<std::unique_ptr<railguard::SlotData>>{});
        auto& carriage =
            content().Get<platform::Prototype>("prototypes/BoxCar")->Instantiate<Carriage>(engine());
        carriage.Init(data);
        return carriage;
    }

    static std::vector<Carriage*> Chain(const Train& train) {
        std::vector<Carriage*> result;
        for (const auto& c : train.Carriages()) {
            result.push_back(c.Get());
        }
        return result;
    }

    // The scene chain and the data's list hold the same carriages in the same order.
    static void ExpectInStep(const Train& train) {
        // The sizes must match before the loop, which indexes both lists with the same position. A
        // failed assertion leaves only this helper, and the calling test goes on.
        ASSERT_EQ(train.Carriages().size(), train.Data()->CarriagesCount());
        for (std::size_t i = 0; i < train.Carriages().size(); ++i) {
            EXPECT_EQ(train.Carriages()[i]->Data(), train.Data()->Carriages()[i]) << "position " << i;
        }
    }

    static float FreeEnergy(const Train& train) {
        return train.Data()->Locomotive()->EnergyData()->CurrentValue();
    }
};

TEST_F(TrainTest, SwapMovesTheCarriageToTheTargetAndTheOthersCloseUp) {
    struct Case {
        int from;
        int to;
        bool result;
        std::vector<int> order;  // indices into the original A, B, C
    };
    // A move takes the carriage out and puts it back at the target; it does not exchange two
    // carriages. Moving 0 to 2 turns A, B, C into B, C, A, where an exchange would give C, B, A.
    // Moving a carriage onto itself succeeds and changes nothing, while 3 and -1 lie outside the
    // chain and give false.
    const Case cases[] = {
        {0, 1, true, {1, 0, 2}}, {0, 2, true, {1, 2, 0}},  {2, 0, true, {2, 0, 1}},
        {1, 1, true, {0, 1, 2}}, {0, 3, false, {0, 1, 2}}, {-1, 0, false, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        // A fresh train for each row, so that the indices in `order` refer to an untouched A, B,
        // C.
        Train& train = Build(kThreeCars);
        const auto original = Chain(train);
        const float energy = FreeEnergy(train);
        EXPECT_EQ(train.SwapCarriages(c.from, c.to), c.result) << c.from << " -> " << c.to;
        std::vector<Carriage*> expected;
        for (int i : c.order) {
            expected.push_back(original[static_cast<std::size_t>(i)]);
        }
        EXPECT_EQ(Chain(train), expected) << c.from << " -> " << c.to;
        ExpectInStep(train);
        EXPECT_FLOAT_EQ(FreeEnergy(train), energy) << "a swap neither draws nor returns energy";
    }
}

TEST_F(TrainTest, ChangeReplacesReturningTheOldEnergyFirstAndAppendsJustBehindTheLast) {
    Train& train = Build(kThreeCars);
    const auto original = Chain(train);
    std::vector<float> energyWrites;
    train.Data()->Locomotive()->EnergyData()->OnChange.Subscribe([&](float v) { energyWrites.push_back(v); });
    const float before = FreeEnergy(train);

    Carriage& replacement = Spare(5);
    train.ChangeCarriage(1, replacement);
    EXPECT_EQ(Chain(train), (std::vector<Carriage*>{original[0], &replacement, original[2]}));
    // The box car at position 1 gives back its 2 before the replacement draws 5. Listeners
    // therefore see exactly two values, before + 2 and then before - 3, in that order.
    EXPECT_EQ(energyWrites, (std::vector<float>{before + 2.0f, before + 2.0f - 5.0f}));

    Carriage& tail = Spare(1);
    // Position 3 equals the number of carriages, so nothing is replaced and no energy comes back;
    // the tail just draws its 1, leaving before - 4.
    train.ChangeCarriage(3, tail);
    EXPECT_EQ(Chain(train), (std::vector<Carriage*>{original[0], &replacement, original[2], &tail}));
    EXPECT_FLOAT_EQ(FreeEnergy(train), before + 2.0f - 5.0f - 1.0f);
    ExpectInStep(train);
}

TEST_F(TrainTest, InstallAndUninstallKeepDataAndEnergyInStep) {
    Train& train = Build(kThreeCars);
    const float before = FreeEnergy(train);
    Carriage& front = Spare(2);
    train.InstallCarriage(0, front);
    EXPECT_EQ(train.GetCarriageAt(0), &front);
    EXPECT_FLOAT_EQ(FreeEnergy(train), before - 2.0f);

    // The train now has four carriages, so 5 lies beyond even the place just behind the last. Both
    // failed installs must leave the chain as it was.
    EXPECT_THROW(train.InstallCarriage(5, Spare(1)), std::out_of_range);
    EXPECT_THROW(train.InstallCarriage(-1, Spare(1)), std::out_of_range);
    EXPECT_EQ(train.Carriages().size(), 4u);

    Carriage& stranger = Spare(1);
    EXPECT_FALSE(train.UninstallCarriage(&stranger));
    EXPECT_FALSE(train.UninstallCarriage(nullptr));
    // Uninstalling reports a bad position, an unknown carriage or null by returning false, where
    // InstallCarriage throws.
    EXPECT_FALSE(train.UninstallCarriageAt(4));
    EXPECT_TRUE(train.UninstallCarriageAt(0));
    EXPECT_FLOAT_EQ(FreeEnergy(train), before);
    EXPECT_EQ(train.Carriages().size(), 3u);
    ExpectInStep(train);
    EXPECT_TRUE(front.GetSceneObject().ActiveSelf()) << "carriage operations leave objects alone";
}

TEST_F(TrainTest, CanInstallWhenFreeEnergyCoversTheDifference) {
    struct Case {
        float free;
        int needed;
        int position;  // 0 holds a gun car needing 3; 3 holds nothing
        bool expected;
    };
    // The energy of the carriage being replaced counts as available: free + 3 must reach the need
    // at position 0, and free alone must reach it at position 3. With 2 free, 2 + 3 covers 5; with
    // 1 free, 1 + 3 does not. Even a free value of -1 allows a need of 2, because -1 + 3 = 2.
    const Case cases[] = {
        {2.0f, 5, 0, true},  {1.0f, 5, 0, false}, {2.0f, 2, 3, true},
        {1.0f, 2, 3, false}, {0.0f, 3, 0, true},  {-1.0f, 2, 0, true},
    };
    // One train serves all rows, since CanInstallCarriage only answers and installs nothing.
    Train& train = Build(kThreeCars);
    for (const Case& c : cases) {
        train.Data()->Locomotive()->EnergyData()->SetCurrentValue(c.free);
        EXPECT_EQ(train.CanInstallCarriage(Spare(c.needed), c.position), c.expected)
            << "free " << c.free << ", needed " << c.needed << ", position " << c.position;
    }
}

TEST_F(TrainTest, ConnectingPutsEachFrontConnectorOnTheCouplingAheadAndSetsTheLength) {
    Train& train = Build(kThreeCars);
    // Moving and turning the train away from the origin makes the world-space checks below fail if
    // the coupling ignores the train's own position or rotation.
    train.GetTransform().SetPosition({5.0f, 1.0f, 40.0f});
    train.GetTransform().SetEulerAngles({0.0f, 30.0f, 0.0f});
    train.ConnectCarriages();

    auto at = [](const railguard::Connector* c) { return c->GetTransform().Position(); };
    const glm::vec3 head = at(train.Locomotive()->Connector());
    EXPECT_LT(glm::distance(at(train.Carriages()[0]->FrontConnector()), head), 1e-4f);
    for (std::size_t i = 1; i < train.Carriages().size(); ++i) {
        EXPECT_LT(glm::distance(at(train.Carriages()[i]->FrontConnector()),
                                at(train.Carriages()[i - 1]->RearConnector())),
                  1e-4f)
            << "carriage " << i;
        EXPECT_LT(
            glm::distance(train.Carriages()[i]->Position(), train.Carriages()[i]->GetTransform().Position()),
            1e-4f);
    }
    // Locomotive 2, gun car 6, box car 4 and gun car 6 add up to 18. The look point sits at half
    // of that behind the train's origin, at local z = -9.
    EXPECT_NEAR(train.Length(), 2.0f + 6.0f + 4.0f + 6.0f, 1e-4f);
    const glm::vec3 look = train.LookPoint()->LocalPosition();
    EXPECT_FLOAT_EQ(look.x, 0.0f);
    EXPECT_FLOAT_EQ(look.y, 3.0f);
    EXPECT_FLOAT_EQ(look.z, -0.5f * train.Length());

    // A carriage pushed out of place goes back to where the coupling put it.
    Carriage& second = *train.Carriages()[1];
    const glm::vec3 placed = second.Position();
    second.GetTransform().SetPosition({0.0f, 9.0f, 0.0f});
    second.ResetPosition();
    EXPECT_LT(glm::distance(second.GetTransform().Position(), placed), 1e-4f);
}

TEST_F(TrainTest, KillingACarriageKillsItsModulesAndTheLastCarriageMakesTheTrainIncompetent) {
    Train& train = Build(kArmedCar);
    Step();
    Carriage& carriage = *train.Carriages()[0];
    int allDied = 0;
    int incompetent = 0;
    carriage.OnAllModulesAreDied.Subscribe([&] { ++allDied; });
    train.OnIncompetent.Subscribe([&] { ++incompetent; });
    // The container in the cargo slot is not a unit, so only the two guns count.
    ASSERT_EQ(carriage.ModuleUnits().size(), 2u);
    EXPECT_FALSE(carriage.IsAllModulesAreDead());

    // One kill runs through the whole chain: the carriage's unit dies, both gun units drop to zero
    // health, the carriage reports its modules dead, and the train, having no other carriage,
    // becomes incompetent. Each of the two events must fire once, not once per gun.
    carriage.unit->Kill();
    for (const auto& moduleUnit : carriage.ModuleUnits()) {
        EXPECT_TRUE(moduleUnit->IsDead());
        EXPECT_FLOAT_EQ(moduleUnit->HealthData()->CurrentValue(), 0.0f);
    }
    EXPECT_EQ(allDied, 1);
    EXPECT_TRUE(carriage.IsAllModulesAreDead());
    EXPECT_EQ(incompetent, 1);
    EXPECT_TRUE(train.IsIncompetent());
    // The dead state: the unit leaves the registry and the wreck replaces the body.
    EXPECT_FALSE(carriage.unit->Enabled());
    const auto& targets = railguard::Targets::CurrentTargets();
    EXPECT_EQ(std::find(targets.begin(), targets.end(), carriage.unit.Get()), targets.end());
    EXPECT_TRUE(carriage.GetTransform().Find("Wreck")->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(carriage.GetTransform().Find("Body")->GetSceneObject().ActiveSelf());
    EXPECT_EQ(carriage.Data()->HealthData(), carriage.unit->HealthData())
        << "the unit hurts the data's record";
}

TEST_F(TrainTest, ModulesLostOneByOneReportOnlyOnceAllAreDead) {
    Train& train = Build(R"({"locomotiveID": 1, "carriages": [
        {"carriageID": 1, "modules": [{"index": 0, "key": {"slotType": "Module", "id": 1}},
                                      {"index": 1, "key": {"slotType": "Module", "id": 1}}]},
        {"carriageID": 1, "modules": [{"index": 0, "key": {"slotType": "Module", "id": 1}}]}]})");
    Step();
    int incompetent = 0;
    train.OnIncompetent.Subscribe([&] { ++incompetent; });
    Carriage& first = *train.Carriages()[0];
    Carriage& second = *train.Carriages()[1];

    first.ModuleUnits()[0]->Kill();
    EXPECT_FALSE(first.IsAllModulesAreDead());
    first.ModuleUnits()[1]->Kill();
    EXPECT_TRUE(first.IsAllModulesAreDead());
    // The gun on the second carriage is still alive, and one live module is enough to keep the
    // train competent.
    EXPECT_FALSE(train.IsIncompetent());
    EXPECT_FALSE(first.unit->IsDead()) << "losing its modules does not kill the carriage";
    second.ModuleUnits()[0]->Kill();
    EXPECT_EQ(incompetent, 1);
}

TEST_F(TrainTest, ACarriageWithoutModuleUnitsKeepsTheTrainCompetent) {
    Train& train = Build(R"({"locomotiveID": 1, "carriages": [
        {"carriageID": 1, "modules": [{"index": 0, "key": {"slotType": "Module", "id": 1}}]},
        {"carriageID": 3, "modules": [{"index": 0, "key": {"slotType": "Cargo", "id": 1}}]}]})");
    Step();
    // Both carriage units are killed, but the second carriage has only cargo and so no module
    // units. An empty set does not count as all dead, which means this carriage never reports its
    // modules lost and the train stays competent.
    train.Carriages()[0]->unit->Kill();
    train.Carriages()[1]->unit->Kill();
    EXPECT_TRUE(train.Carriages()[0]->IsAllModulesAreDead());
    EXPECT_FALSE(train.Carriages()[1]->IsAllModulesAreDead());
    EXPECT_FALSE(train.IsIncompetent());
}

TEST_F(TrainTest, ACarriageBuiltWithNoHealthStartsDead) {
    // Health of 0.5 out of 80 is above zero and yet counts as dead, and the unit must be dead and
    // disabled straight after Init, with no kill and no frame in between.
    Carriage& carriage = Spare(1, 0.5f);
    EXPECT_TRUE(carriage.unit->IsDead());
    EXPECT_FALSE(carriage.unit->Enabled());
}

TEST_F(TrainTest, CommandsFanOutToWhatTheTrainFoundWhenBuilt) {
    Train& train = Build(kArmedCar);
    Train& enemy = Build(kArmedCar, Team(2));
    // The two guns supply the two stateables and the two observers.
    ASSERT_EQ(train.Stateables().size(), 2u);
    ASSERT_EQ(train.EnemyTrainObservers().size(), 2u);
    ASSERT_EQ(train.ActivatableAbilities().size(), 1u) << "the container's energy boost";

    train.Run();
    train.SetBattleState();
    train.SetIdleState();
    train.SetEnemyTrain(&enemy);
    train.ActivateAbilities(true);
    const auto recorders = train.GetComponentsInChildren<testsupport::TrainCommandRecorder>();
    for (auto* recorder : recorders) {
        EXPECT_EQ(recorder->commands, (std::vector<std::string>{"Run", "Fight", "Idle"}));
        // The cast matters because the recorder holds an interface pointer, which can differ in
        // address from the Train pointer.
        EXPECT_EQ(recorder->enemyTrain, static_cast<railguard::IOpposingTrain*>(&enemy));
    }
    auto* boost = train.GetComponentInChildren<railguard::EnergyBoostPassiveAbility>();
    EXPECT_TRUE(boost->IsActive());
    EXPECT_EQ(boost->EnergyGenerator(), train.Locomotive()->EnergyGenerator());
    train.ClearEnemyTrain();
    EXPECT_EQ(recorders[0]->enemyTrain, nullptr);
    // Being named as someone's opponent must not pass any command on to the enemy's own modules.
    EXPECT_EQ(enemy.GetComponentsInChildren<testsupport::TrainCommandRecorder>()[0]->commands.size(), 0u);
}

}  // namespace
