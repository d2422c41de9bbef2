/*
 * Drives the missile and rocket pods from template data to projectiles in flight. Each pod is
 * instantiated from a prototype, initialised with data made from one shared JSON text, and armed;
 * activating its handler then either spends 40 energy and launches, or refuses. Tests read the
 * outcome from the projectiles among the scene roots, the energy left and the handler's cooldown.
 * Targets are looked for on activation, so units may be created after the pod.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "abilities/AbilityTestContent.h"
#include "abilities/MissilePODModule.h"
#include "abilities/RocketBarragePODModule.h"
#include "abilities/StickyBomb.h"
#include "combat/HomingMissile.h"
#include "combat/Rocket.h"
#include "data/ModuleTemplates.h"
#include "support/ReadContent.h"

using railguard::AbilityHandler;
using railguard::Team;
using railguard::Unit;

namespace {

// Not valid JSON until HEALTH, ABILITY and SHOOT are replaced. Damage has equal ends, so it is
// exactly 9, and the cost of 40 takes a full 100 energy down to 60.
const char* const kPodTemplate = R"({"healthData": {"currentValue": HEALTH, "maxValue": 50},
    "damage": {"damageRange": {"min": 9, "max": 9}}, "ABILITY": {"cooldown": 2, "battleEnergyRequirement": 40}SHOOT})";

// Module data for a player's pod of template kind T from the template text above.
template <class T>
std::shared_ptr<railguard::IPlugable> PodData(const char* abilityField, float health = 50.0f) {
    std::string text = kPodTemplate;
    // The lengths 6, 7 and 5 must match the placeholder words. The search is case-sensitive, so
    // "healthData" is not mistaken for HEALTH.
    text.replace(text.find("HEALTH"), 6, std::to_string(health));
    text.replace(text.find("ABILITY"), 7, abilityField);
    const bool shoots = std::is_same_v<T, railguard::RocketBarragePODModuleTemplate>;
    // The replacement brings its own leading comma, so the text stays valid JSON when a missile
    // pod gets an empty string here.
    text.replace(text.find("SHOOT"), 5,
                 shoots ? R"(, "shootData": {"burstInterval": 0.25, "burstCount": 1})" : "");
    return testsupport::ReadContent<T>(text)->GetData(Team(1));
}

class PodModuleTest : public abilitiestest::AbilityFixture {
protected:
    railguard::MissilePODModule& MissilePod(float health = 50.0f) {
        auto& pod = content.Get("prototypes/MissilePod").Instantiate<railguard::MissilePODModule>(engine());
        pod.Init(PodData<railguard::MissilePODModuleTemplate>("missilePODAbilityData", health));
        Arm(*pod.abilityHandler);
        return pod;
    }
    railguard::RocketBarragePODModule& RocketPod(float health = 50.0f) {
        auto& pod =
            content.Get("prototypes/RocketPod").Instantiate<railguard::RocketBarragePODModule>(engine());
        pod.Init(PodData<railguard::RocketBarragePODModuleTemplate>("rocketBarragePODAbilityData", health));
        Arm(*pod.abilityHandler);
        return pod;
    }
    // Looks at active root objects only, so a projectile that is switched off or parented to
    // something is not counted. Results keep the order of the roots, which the rocket test relies
    // on to pair rockets with targets.
    template <class T>
    std::vector<T*> Flying() {
        std::vector<T*> found;
        for (platform::SceneObject* root : engine().Roots()) {
            if (T* t = root->GetComponent<T>(); t && root->ActiveSelf()) {
                found.push_back(t);
            }
        }
        return found;
    }
    // `count` enemy modules in a row, listed in that order.
    std::vector<Unit*> EnemyModules(int count) {
        std::vector<Unit*> units;
        for (int i = 0; i < count; ++i) {
            // Spaced 3 units apart along x, at 0, 3, 6 and so on, all 30 units ahead on z.
            units.push_back(&MakeUnit({static_cast<float>(i) * 3.0f, 1, 30}, Team(2)));
        }
        return units;
    }
};

TEST_F(PodModuleTest, TheMissilePodSendsOneMissileAtTheLastListedLivingEnemyCarriage) {
    railguard::MissilePODModule& pod = MissilePod();
    MakeCarriageUnit({0, 1, 30}, Team(2));
    // The expected target: of the living carriages of team 2, at x 0 and 6, this one is listed
    // last. The later units each fail one condition, being a module, a friend or dead.
    Unit& last = MakeCarriageUnit({6, 1, 30}, Team(2));
    MakeUnit({3, 1, 30}, Team(2));                  // a module: never the pod's target
    MakeCarriageUnit({9, 1, 30}, Team(1));          // a friend
    MakeCarriageUnit({12, 1, 30}, Team(2)).Kill();  // a wreck

    ASSERT_TRUE(pod.abilityHandler->ActivateAbility());
    EXPECT_FLOAT_EQ(Energy(), 60.0f);
    EXPECT_TRUE(pod.abilityHandler->IsOnCooldown());
    const auto missiles = Flying<railguard::HomingMissile>();
    ASSERT_EQ(missiles.size(), 1u);
    EXPECT_EQ(missiles[0]->Target(), &last);
    EXPECT_EQ(missiles[0]->Team(), Team(1));
    EXPECT_NEAR(missiles[0]->GetTransform().Position().y, 1.0f, 1e-4f) << "from the launch point";
    EXPECT_TRUE(pod.GetTransform()
                    .Find("Launch")
                    ->GetSceneObject()
                    .GetComponent<platform::ParticleSystem>()
                    ->IsPlaying());
    EXPECT_FALSE(pod.abilityHandler->ActivateAbility()) << "cooling down";
    // The refused second activation must not have launched anything either.
    EXPECT_EQ(Flying<railguard::HomingMissile>().size(), 1u);
}

TEST_F(PodModuleTest, TheRocketPodFiresEachLauncherAtItsOwnTargetOneAfterAnother) {
    struct Case {
        int targets;
        int rockets;
    };
    // Five targets still give three rockets, one for each launcher, while two targets leave the
    // third launcher without one and give two.
    for (const Case c : {Case{5, 3}, Case{2, 2}}) {
        SCOPED_TRACE(std::to_string(c.targets) + " targets");
        railguard::RocketBarragePODModule& pod = RocketPod();
        const std::vector<Unit*> targets = EnemyModules(c.targets);
        // Each barrage costs 40, so without this reset the second case would start from 60 and end
        // at 20 instead of 60.
        energy->SetCurrentValue(100.0f);

        ASSERT_TRUE(pod.abilityHandler->ActivateAbility());
        EXPECT_FLOAT_EQ(Energy(), 60.0f);
        Step(kTick);
        EXPECT_EQ(Flying<railguard::Rocket>().size(), 1u) << "the first launcher at once";
        // 13 ticks are just enough to pass the 0.25 second burst interval once, so one more rocket
        // may appear but not two.
        Frames(13, kTick);
        EXPECT_EQ(Flying<railguard::Rocket>().size(), c.rockets >= 2 ? 2u : 1u)
            << "the next a burst interval on";
        Frames(13, kTick);
        const auto rockets = Flying<railguard::Rocket>();
        // Must be fatal, since the loop below indexes the rockets up to the expected count.
        ASSERT_EQ(rockets.size(), static_cast<std::size_t>(c.rockets));
        for (int i = 0; i < c.rockets; ++i) {
            EXPECT_EQ(rockets[static_cast<std::size_t>(i)]->Target(), targets[static_cast<std::size_t>(i)])
                << "rocket " << i;
        }
        engine().DestroyImmediate(pod.GetSceneObject());
        // Clears units and rockets so the next case starts with its own targets only. The list of
        // roots is copied because destroying one changes the list being walked.
        for (platform::SceneObject* root : std::vector<platform::SceneObject*>(engine().Roots())) {
            if (root->Name() == "Unit" || root->GetComponent<railguard::Rocket>()) {
                engine().DestroyImmediate(*root);
            }
        }
    }
}

TEST_F(PodModuleTest, APodWithNothingToFireAtRefusesWithoutCostOrCooldown) {
    railguard::MissilePODModule& missilePod = MissilePod();
    railguard::RocketBarragePODModule& rocketPod = RocketPod();
    Unit& onlyEnemy = MakeUnit({0, 1, 30}, Team(2));  // a module: nothing for the missile pod
    MakeCarriageUnit({3, 1, 30}, Team(1));

    EXPECT_FALSE(missilePod.abilityHandler->ActivateAbility());
    // With its one enemy dead, the rocket pod has no target left. Until then a module would have
    // been a valid one for it.
    onlyEnemy.Kill();
    EXPECT_FALSE(rocketPod.abilityHandler->ActivateAbility());
    for (AbilityHandler* handler : {missilePod.abilityHandler.Get(), rocketPod.abilityHandler.Get()}) {
        EXPECT_FALSE(handler->IsOnCooldown());
    }
    EXPECT_FLOAT_EQ(Energy(), 100.0f);
    // Rockets are launched over several ticks, so the pods get time to show that nothing was
    // merely delayed.
    Frames(20, kTick);
    EXPECT_TRUE(Flying<railguard::HomingMissile>().empty());
    EXPECT_TRUE(Flying<railguard::Rocket>().empty());
}

TEST_F(PodModuleTest, ADeadPodSwitchesOffEverythingBeneathItAndFiresNoMore) {
    railguard::MissilePODModule& pod = MissilePod();
    // A valid target stands ready, so the refusal after the kill is due to the pod's death and not
    // to a lack of enemies.
    MakeCarriageUnit({0, 1, 30}, Team(2));
    // A bomb stuck to the pod goes with it, without going off.
    auto& bomb =
        content.Get("prototypes/Bomb").Instantiate<railguard::StickyBomb>(engine(), &pod.GetTransform());
    railguard::DamageData damage(railguard::Range{30, 30}, railguard::DamageType::Physical);
    bomb.Launch(std::make_shared<railguard::ValueData>(5.0f, 5.0f), damage, {0, 0, 0});

    pod.unit->Kill();
    EXPECT_FALSE(pod.abilityHandler->Enabled());
    EXPECT_FALSE(pod.targetFinder->Enabled());
    EXPECT_FALSE(pod.unit->Enabled());
    EXPECT_FALSE(pod.abilityHandler->ActivateAbility());
    // The stuck bomb is looked for only after a tick has passed since the kill.
    Step(kTick);
    EXPECT_EQ(pod.GetComponentInChildren<railguard::StickyBomb>(true), nullptr);
    EXPECT_EQ(CountRoots("Boom"), 0);
    EXPECT_TRUE(Flying<railguard::HomingMissile>().empty());
    EXPECT_FLOAT_EQ(Energy(), 100.0f);

    // Built from data whose health is already gone: a wreck from the start.
    railguard::RocketBarragePODModule& wreck = RocketPod(0.0f);
    // Gives the wreck something to fire at, so its refusal cannot be put down to missing targets.
    EnemyModules(2);
    EXPECT_FALSE(wreck.abilityHandler->Enabled());
    EXPECT_FALSE(wreck.abilityHandler->ActivateAbility());
    EXPECT_FLOAT_EQ(Energy(), 100.0f);
}

}  // namespace
