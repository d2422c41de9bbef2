#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "abilities/Jammer.h"
#include "abilities/StickyBomb.h"
#include "assembly/FiringRange.h"
#include "assembly/Train.h"
#include "battle/AbilityUses.h"
#include "battle/RangeAbilities.h"
#include "combat/AntiMissileSystem.h"
#include "combat/IMissile.h"
#include "combat/MissileTargetFinder.h"
#include "combat/Unit.h"
#include "data/Team.h"
#include "data/ValueData.h"
#include "platform/audio/AudioSystem.h"
#include "platform/content/AssetDatabase.h"
#include "platform/content/ObjectBuilder.h"
#include "platform/content/ObjectTree.h"
#include "platform/content/Scene.h"
#include "platform/core/Ref.h"
#include "support/EngineFixture.h"

namespace {

class FiringRangeTest : public testsupport::EngineFixture {
protected:
    static const platform::AssetDatabase& Content() {
        static const auto database = platform::AssetDatabase::Load(RAILGUARD_SOURCE_CONTENT_DIR);
        return *database;
    }

    // Builds and activates the scene's objects as a scene load does.
    void BuildScene(const char* name) {
        engine().Global<platform::AudioSystem>().SetContentFolder(
            std::filesystem::path(RAILGUARD_SOURCE_CONTENT_DIR) / "sounds");
        const auto* scene = Content().Get<platform::Scene>(name);
        ASSERT_NE(scene, nullptr);
        platform::ObjectBuilder builder(engine());
        std::vector<platform::SceneObject*> roots;
        for (const auto& def : scene->Objects()) {
            roots.push_back(&builder.Build(def, nullptr));
        }
        platform::ContentErrors errors;
        ASSERT_TRUE(builder.Fill(scene->File(), &Content(),
                                 platform::LiveTree(roots, platform::TreeTop::Roots), errors))
            << errors.front().ToString();
        for (auto* root : roots) {
            root->SetActive(true);
        }
    }

    template <class T>
    std::vector<T*> All() {
        std::vector<T*> found;
        for (platform::SceneObject* root : engine().Roots()) {
            for (T* c : root->GetComponentsInChildren<T>(true)) {
                found.push_back(c);
            }
        }
        return found;
    }
};

// The whole range fights by itself: every gun aboard is in its fighting state, the dummies take
// hits and die, and the player's missile defence paints an enemy rocket until it is destroyed.
TEST_F(FiringRangeTest, DummiesTakeDamageAndDieAndARocketIsShotDown) {
    BuildScene("scenes/range");
    Step();
    auto* range = engine().Roots().front()->GetComponent<railguard::FiringRange>();
    ASSERT_NE(range, nullptr);
    ASSERT_EQ(range->Built().size(), 7u);
    EXPECT_TRUE(logCapture.errors.empty()) << logCapture.errors.front();

    std::vector<railguard::Unit*> dummies;
    for (railguard::Unit* unit : All<railguard::Unit>()) {
        if (unit->Team() == railguard::Team(2) && unit->HealthData()) {
            dummies.push_back(unit);
        }
    }
    ASSERT_FALSE(dummies.empty());
    auto* defence =
        All<railguard::AntiMissileSystem>().empty() ? nullptr : All<railguard::AntiMissileSystem>().front();
    ASSERT_NE(defence, nullptr);
    auto* defenceFinder = defence->GetSceneObject().GetComponentInParent<railguard::MissileTargetFinder>();
    ASSERT_NE(defenceFinder, nullptr);

    int shotDown = 0;
    int damaged = 0;
    int dead = 0;
    platform::Ref<railguard::IMissile> painted;
    // Up to a minute and a half of fighting, until everything looked for has happened.
    for (int frame = 0; frame < 60 * 90 && !(shotDown > 0 && dead > 0 && damaged > 2); ++frame) {
        Step();
        // A missile the defence was painting last frame that is dead now was destroyed by it.
        if (painted && painted->IsDead()) {
            ++shotDown;
        }
        painted = platform::Ref<railguard::IMissile>(
            defence->IsShooting() ? dynamic_cast<railguard::IMissile*>(defenceFinder->Target()) : nullptr);
        damaged = 0;
        dead = 0;
        for (railguard::Unit* unit : dummies) {
            damaged += unit->HealthData()->CurrentValue() < unit->HealthData()->MaxValue() ? 1 : 0;
            dead += unit->IsDead() ? 1 : 0;
        }
    }
    EXPECT_GT(damaged, 2) << "of " << dummies.size() << " enemy units";
    EXPECT_GT(dead, 0) << "of " << dummies.size() << " enemy units";
    EXPECT_GT(shotDown, 0);
}

// The ability train of the range uses each of its abilities in turn on the timer, against
// the dummies beside it: every kind goes off, and a sticky bomb sticks to a dummy.
TEST_F(FiringRangeTest, EveryAbilityGoesOffOnTheTimerAgainstTheDummies) {
    BuildScene("scenes/range");
    Step();
    auto* range = engine().Roots().front()->GetComponent<railguard::FiringRange>();
    auto* timer = engine().Roots().front()->GetComponent<railguard::RangeAbilities>();
    ASSERT_NE(range, nullptr);
    ASSERT_NE(timer, nullptr);
    std::vector<std::unique_ptr<railguard::AbilityUses>> uses;
    for (const auto& train : range->Built()) {
        uses.push_back(std::make_unique<railguard::AbilityUses>(*train));
    }
    bool stuck = false;
    // The jammer jams from the start, which may come before the count does.
    bool jamming = false;
    // Five abilities two seconds apart, and time for their cooldowns and the bombs' flight.
    for (int frame = 0; frame < 60 * 40; ++frame) {
        Step();
        for (railguard::StickyBomb* bomb : All<railguard::StickyBomb>()) {
            stuck = stuck || (bomb->IsActivated() && bomb->Team() == railguard::Team(2));
        }
        for (railguard::Jammer* jammer : All<railguard::Jammer>()) {
            jamming = jamming || (jammer->IsActive() && jammer->HasTargets());
        }
    }
    EXPECT_EQ(timer->Abilities().size(), 4u) << "the jammer is passive";
    std::set<std::string> used;
    if (jamming) {
        used.insert("jammer");
    }
    for (const auto& count : uses) {
        for (const auto& [kind, times] : count->Counts()) {
            if (times > 0) {
                used.insert(kind);
            }
        }
    }
    EXPECT_EQ(used, (std::set<std::string>{"cannonBarrage", "jammer", "missilePod", "rocketBarragePod",
                                           "stickyBomb"}));
    EXPECT_TRUE(stuck);
}

}  // namespace
