/*
 * Exercises the runtime side of a train: carriages drawing energy from the locomotive, changes to
 * the carriage list, and items moving in and out of slots. Helpers build small parts with known
 * numbers, and each test assembles its own train or carriage from them, so changes stay within one
 * test. Two points recur: which operations touch the energy, and which bad calls throw or are
 * quietly ignored.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "data/CargoTemplateData.h"
#include "data/ModuleDataKinds.h"
#include "data/ModuleTemplates.h"
#include "data/TrainData.h"
#include "platform/core/Random.h"
#include "support/ReadContent.h"

using namespace railguard;
using testsupport::ReadContent;

namespace {

// Makes a new module record of the wanted size on each call; a jammer stands for modules in
// general. The templates are parsed once and kept in statics. The size's enum value is the array
// index, so Small, Medium and Large must be 0, 1 and 2.
std::shared_ptr<IPlugable> Module(ModuleSlotType size) {
    static const auto small = ReadContent<JammerTemplate>(R"({"id": 1, "slotType": "Small"})");
    static const auto medium = ReadContent<JammerTemplate>(R"({"id": 2, "slotType": "Medium"})");
    static const auto large = ReadContent<JammerTemplate>(R"({"id": 3, "slotType": "Large"})");
    const JammerTemplate* templates[] = {small.get(), medium.get(), large.get()};
    return templates[static_cast<int>(size)]->GetData(Team(1));
}

// The cargo counterpart of Module, with the same dependence on the enum order. Its ids also run
// from 1 to 3, which is no clash because cargo keys are separate.
std::shared_ptr<IPlugable> Cargo(CargoSlotType size) {
    static const auto small = ReadContent<ContainerCargoTemplate>(R"({"id": 1, "slotType": "Small"})");
    static const auto medium = ReadContent<ContainerCargoTemplate>(R"({"id": 2, "slotType": "Medium"})");
    static const auto large = ReadContent<ContainerCargoTemplate>(R"({"id": 3, "slotType": "Large"})");
    const ContainerCargoTemplate* templates[] = {small.get(), medium.get(), large.get()};
    return templates[static_cast<int>(size)]->GetData(Team(1));
}

// The tests rely on this fixed layout: slot 0 is a small module slot, slot 1 a large module slot
// and slot 2 a medium cargo slot. Health starts full, at the given value.
std::shared_ptr<CarriageData> Carriage(int requiredEnergy, float health = 100.0f) {
    std::vector<std::unique_ptr<SlotData>> slots;
    // Added one by one, since an initializer list would have to copy the unique_ptrs.
    slots.push_back(std::make_unique<ModuleSlotData>(ModuleSlotType::Small, 0));
    slots.push_back(std::make_unique<ModuleSlotData>(ModuleSlotType::Large, 1));
    slots.push_back(std::make_unique<CargoSlotData>(CargoSlotType::Medium, 2));
    return std::make_shared<CarriageData>(1, std::make_shared<ValueData>(health, health), ArmorType::Light,
                                          std::make_shared<ValueData>(0.0f, 0.0f), requiredEnergy, Team(1),
                                          std::move(slots));
}

// The given energy is both the current value and the maximum, before a train draws on it.
std::shared_ptr<LocomotiveData> Locomotive(float energy) {
    return std::make_shared<LocomotiveData>(1, std::make_shared<ValueData>(energy, energy), Team(1),
                                            std::make_shared<ValueData>(50.0f, 100.0f), 5.0f);
}

}  // namespace

TEST(TrainData, CarriagesDrawTheirEnergyFromTheLocomotiveOnce) {
    struct Case {
        std::vector<int> needs;
        float freeEnergy;
        bool online;
    };
    // From 10, needs of 4 and 7 leave -1 and the train is offline; 4 and 6 leave exactly 0, which
    // is still online.
    for (const Case& c : {Case{{4, 7}, -1.0f, false}, Case{{4, 6}, 0.0f, true}, Case{{}, 10.0f, true}}) {
        auto locomotive = Locomotive(10.0f);
        int raised = 0;
        // Must be subscribed before the train is built, because the constructor is what draws the
        // energy.
        locomotive->EnergyData()->OnChange.Subscribe([&raised](float) { ++raised; });
        std::vector<std::shared_ptr<CarriageData>> carriages;
        for (int need : c.needs) {
            carriages.push_back(Carriage(need));
        }
        TrainData train(Team(1), locomotive, carriages);
        EXPECT_FLOAT_EQ(locomotive->EnergyData()->CurrentValue(), c.freeEnergy);
        EXPECT_EQ(train.IsOnline(), c.online);
        // The needs are summed and taken in a single write, so two carriages raise one event.
        // Without carriages the write still happens.
        EXPECT_EQ(raised, 1);
        EXPECT_EQ(train.IsAssembled(), !c.needs.empty());
        EXPECT_EQ(train.CarriagesCount(), c.needs.size());
    }
}

TEST(TrainData, ListOperationsLeaveTheEnergyAlone) {
    auto locomotive = Locomotive(20.0f);
    auto a = Carriage(3);
    auto b = Carriage(4);
    auto c = Carriage(5);
    // The constructor takes the 3 of the first carriage, leaving 17 of 20. Nothing in the list
    // operations below changes that.
    TrainData train(Team(1), locomotive, {a});
    train.AddCarriage(c);
    train.InsertCarriage(1, b);
    EXPECT_EQ(train.Carriages(), (std::vector<std::shared_ptr<CarriageData>>{a, b, c}));
    // Index 3 equals the current count, so inserting at the very end is allowed.
    train.InsertCarriage(3, Carriage(1));
    train.RemoveLastCarriage();
    // This carriage has the same values as the first one but is another object. Carriages are
    // matched by identity, so none is removed.
    train.RemoveCarriage(*Carriage(3));
    EXPECT_EQ(train.CarriagesCount(), 3u) << "a carriage that is not in the train changes nothing";
    train.RemoveCarriage(*b);
    // With b gone the list is a, c, so removing index 0 leaves c.
    train.RemoveCarriageAt(0);
    EXPECT_EQ(train.Carriages(), (std::vector<std::shared_ptr<CarriageData>>{c}));
    train.RemoveAllCarriages();
    EXPECT_FALSE(train.IsAssembled());
    EXPECT_FLOAT_EQ(locomotive->EnergyData()->CurrentValue(), 17.0f);

    // 17 minus 20 gives -3 and takes the locomotive offline; adding 3 brings it to 0, which is
    // online again.
    locomotive->RemoveEnergy(20);
    EXPECT_FLOAT_EQ(locomotive->EnergyData()->CurrentValue(), -3.0f) << "never clamped";
    EXPECT_FALSE(locomotive->IsOnline());
    locomotive->AddEnergy(3);
    EXPECT_TRUE(locomotive->IsOnline());
}

TEST(TrainData, IndexErrorsThrowAndChangeNothing) {
    auto carriage = Carriage(1);
    TrainData train(Team(1), Locomotive(10.0f), {carriage});
    TrainData empty(Team(1), Locomotive(10.0f), {});
    const auto item = Module(ModuleSlotType::Small);
    carriage->InstallItem(0, item);

    // Each index is the first invalid one: the train has one carriage, so 2 is too far for
    // inserting and 1 for removing, and a carriage has slots 0 to 2. The last call names a module
    // that is not installed, which throws, unlike removing an unknown carriage.
    const std::vector<std::function<void()>> misuses = {
        [&] { train.InsertCarriage(2, Carriage(1)); },
        [&] { train.RemoveCarriageAt(1); },
        [&] { empty.RemoveLastCarriage(); },
        [&] { carriage->InstallItem(3, Module(ModuleSlotType::Small)); },
        [&] { carriage->UninstallItemAt(3); },
        [&] { carriage->UninstallItem(*Module(ModuleSlotType::Small)); },
    };
    for (std::size_t i = 0; i < misuses.size(); ++i) {
        // std::logic_error also matches its subclasses, such as std::out_of_range and
        // std::invalid_argument.
        EXPECT_THROW(misuses[i](), std::logic_error) << "misuse " << i;
        // Checked after each call, so a change made before the throw is traced to the call that
        // made it.
        EXPECT_EQ(train.CarriagesCount(), 1u);
        EXPECT_EQ(carriage->Slots()[0]->Item(), item);
    }
}

TEST(TrainData, UninstallingAnItemThatSitsInTwoSlotsIsAnError) {
    auto carriage = Carriage(1);
    const auto cargo = Cargo(CargoSlotType::Medium);
    carriage->InstallItem(2, cargo);
    // With the item in just one slot, uninstalling by item works; this is the normal case to
    // compare with the one below.
    carriage->UninstallItem(*cargo);
    EXPECT_TRUE(carriage->Slots()[2]->IsEmpty());

    const auto module = Module(ModuleSlotType::Small);
    carriage->InstallItem(0, module);
    // A small module goes into the large slot, because installing does not test the size. That is
    // how one item comes to sit in two slots.
    carriage->InstallItem(1, module);
    // It is unclear which slot is meant, so the call throws and empties neither.
    EXPECT_THROW(carriage->UninstallItem(*module), std::invalid_argument);
    EXPECT_EQ(carriage->Slots()[0]->Item(), module);
    EXPECT_EQ(carriage->Slots()[1]->Item(), module);
    // Clears slot by slot without searching for an item, so the double entry is no obstacle.
    carriage->UninstallAllItems();
    for (const auto& slot : carriage->Slots()) {
        EXPECT_TRUE(slot->IsEmpty());
    }
}

TEST(SlotData, AnItemFitsOnlyASlotOfItsOwnKindAndSize) {
    const ModuleSlotType sizes[] = {ModuleSlotType::Small, ModuleSlotType::Medium, ModuleSlotType::Large};
    for (ModuleSlotType slotSize : sizes) {
        const ModuleSlotData slot(slotSize, 0);
        for (ModuleSlotType itemSize : sizes) {
            // Only the three equal pairs out of nine may fit; a larger slot does not take a
            // smaller module.
            EXPECT_EQ(slot.CanInstall(Module(itemSize).get()), slotSize == itemSize)
                << static_cast<int>(itemSize) << " in " << static_cast<int>(slotSize);
        }
        // The size is cast across to the cargo enum, so the item differs from the slot in kind
        // alone. The cast needs both enums to number their sizes alike.
        EXPECT_FALSE(slot.CanInstall(Cargo(static_cast<CargoSlotType>(slotSize)).get()))
            << "no cargo in a module slot";
        // A null item is a valid question with the answer no.
        EXPECT_FALSE(slot.CanInstall(nullptr));
        const CargoSlotData cargoSlot(static_cast<CargoSlotType>(slotSize), 0);
        EXPECT_TRUE(cargoSlot.CanInstall(Cargo(static_cast<CargoSlotType>(slotSize)).get()));
        EXPECT_FALSE(cargoSlot.CanInstall(Module(slotSize).get()));
    }
}

TEST(SlotData, InstallTakesItsOwnKindOnlyAndIgnoresTheSizeRule) {
    ModuleSlotData slot(ModuleSlotType::Large, 4);
    const auto oversized = Module(ModuleSlotType::Small);
    // Small into large, which CanInstall would refuse.
    slot.Install(oversized);
    EXPECT_EQ(slot.Module(), oversized) << "installs as asked; callers test CanInstall";
    EXPECT_TRUE(slot.CanInstall(Module(ModuleSlotType::Large).get()))
        << "what the slot holds does not matter";
    // The wrong kind is not just turned away: the module that was in the slot is gone afterwards
    // as well.
    slot.Install(Cargo(CargoSlotType::Large));
    EXPECT_TRUE(slot.IsEmpty()) << "cargo in a module slot leaves it empty";
    // Position belongs to the slot and survives changes of its content.
    EXPECT_EQ(slot.PositionIndex(), 4);

    CargoSlotData cargoSlot(CargoSlotType::Small, 0);
    cargoSlot.Install(Module(ModuleSlotType::Small));
    EXPECT_TRUE(cargoSlot.IsEmpty());
    const auto crate = Cargo(CargoSlotType::Small);
    cargoSlot.Install(crate);
    EXPECT_EQ(cargoSlot.Item(), crate);
    cargoSlot.Uninstall();
    EXPECT_TRUE(cargoSlot.IsEmpty());
}

TEST(CarriageData, IsDeadOnceHealthIsBelowOne) {
    auto carriage = Carriage(1, 10.0f);
    EXPECT_FALSE(carriage->IsDead());
    carriage->HealthData()->SetCurrentValue(1.0f);
    EXPECT_FALSE(carriage->IsDead());
    // Half a point is above zero but below 1, so the carriage is dead; exactly 1 above was still
    // alive.
    carriage->HealthData()->SetCurrentValue(0.5f);
    EXPECT_TRUE(carriage->IsDead());
}

TEST(ModuleData, CopiesItsTemplateAndKeepsItsOwnRecords) {
    const auto cannon =
        ReadContent<CannonModuleTemplate>(R"({"id": 4, "slotType": "Medium", "energyRequirement": 2,
        "healthData": {"currentValue": 80, "maxValue": 90}, "damage": {"damageRange": {"min": 1, "max": 1000}}})");
    auto a = std::dynamic_pointer_cast<CannonModuleData>(cannon->GetData(Team(2)));
    auto b = std::dynamic_pointer_cast<CannonModuleData>(cannon->GetData(Team(2)));
    EXPECT_EQ(a->Key(), PlugableKey(SlotType::Module, 4));
    EXPECT_EQ(a->ModuleSlotType(), ModuleSlotType::Medium);
    EXPECT_EQ(a->EnergyRequirement(), 2);
    EXPECT_EQ(a->Team(), Team(2));
    EXPECT_FLOAT_EQ(a->HealthData()->MaxValue(), 90.0f);
    a->HealthData()->SetCurrentValue(3.0f);
    EXPECT_FLOAT_EQ(b->HealthData()->CurrentValue(), 80.0f);
    EXPECT_EQ(a->ShootData(), b->ShootData());
    platform::Random random(3);
    // Rolls for one module only. The template must stay unrolled too: a clone keeps an existing
    // roll, so modules made later would otherwise repeat that number.
    a->DamageData().TotalDamage(random);
    EXPECT_FALSE(b->DamageData().ResultDamage()) << "each module rolls its own damage";
    EXPECT_FALSE(cannon->DamageData().ResultDamage());
}
