/*
 * Checks that a prototype loaded from JSON can be cloned into a running engine as an independent
 * object tree, and that a clone which cannot be completed leaves no objects behind. The fixture
 * writes a small set of prototypes, loads them into one asset database and points the probe
 * component's static log at the fixture's call list. Tests then instantiate by asset name and
 * inspect references, life calls, object counts and the pool built on top of cloning. Some test
 * components are steered by static members, which have to be put back after use because they
 * outlive a test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/content/AssetDatabase.h"
#include "platform/content/ContentTestComponents.h"
#include "platform/content/Prototype.h"
#include "platform/content/PrototypePool.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "support/TempContent.h"

using contenttest::Fragile;
using contenttest::Marker;
using contenttest::Probe;
using contenttest::Roster;
using platform::Prototype;
using platform::SceneObject;

namespace {

// Covers the kinds of reference a field can hold: a transform by path, a component by path and
// type, an interface by path alone, and another asset. The root comes before its children in the
// text, so its references point at objects further down.
constexpr const char* kGun = R"({"type": "Prototype", "root": {
  "name": "Gun", "tag": "Weapon", "layer": 3,
  "components": [{"type": "TestProbe", "label": "root", "speed": 4, "target": "Turret/Muzzle",
                  "partner": {"path": "Turret", "component": "TestProbe"}, "anyTarget": "Turret",
                  "spawn": "prototypes/Shell"}],
  "children": [
    {"name": "Turret", "position": [0, 1, 0], "rotation": [0, 90, 0],
     "components": [{"type": "TestProbe", "label": "turret", "partner": ""}],
     "children": [{"name": "Muzzle", "position": [0, 0, 2]}]},
    {"name": "Spare", "active": false, "components": [{"type": "TestMarker", "value": 3}]}
  ]}})";

// Holds the loaded prototypes for one test. The content is written and loaded afresh each time, so
// tests cannot affect one another through it.
class PrototypeTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        content_.Write("prototypes/Shell.json", R"({"type": "Prototype", "root": {"name": "Shell"}})");
        content_.Write("prototypes/Gun.json", kGun);
        // Puts references inside a structure and inside a list of structures. The second entry
        // leaves out count, to show that an absent field keeps its default of 0.
        content_.Write("prototypes/Squad.json", R"({"type": "Prototype", "root": {"name": "Squad",
            "components": [{"type": "TestRoster", "lead": {"name": "boss", "at": "B"},
                            "entries": [{"name": "left", "count": 2, "at": "A"}, {"name": "right", "at": "B/C"}]}],
            "children": [{"name": "A"}, {"name": "B", "children": [{"name": "C"}]}]}})");
        content_.Write("prototypes/Sleeper.json",
                       R"({"type": "Prototype", "root": {"name": "Sleeper", "active": false,
            "components": [{"type": "TestProbe", "label": "sleeper", "speed": 2}]}})");
        // The fragile component sits in the last child, so when it refuses to build, the root and
        // child A with their probes have already been dealt with and must be undone.
        content_.Write("prototypes/Cracked.json", R"({"type": "Prototype", "root": {"name": "Cracked",
            "components": [{"type": "TestProbe", "label": "cracked"}],
            "children": [{"name": "A", "components": [{"type": "TestProbe", "label": "a"}]},
                         {"name": "B", "components": [{"type": "TestFragile"}]}]}})");
        assets_ = platform::AssetDatabase::Load(content_.Root());
        // Stops the test before a broken fixture file can show up as a confusing failure later.
        // Errors().front() is evaluated only when the check fails, so the list is not empty there.
        ASSERT_TRUE(assets_->Ok()) << assets_->Errors().front().ToString();
        // Set after loading, so the list starts with what the test itself causes.
        Probe::log = &calls;
    }
    void TearDown() override {
        // The log points into this fixture object, which is about to be destroyed; a probe in a
        // later test would otherwise write through a dangling pointer.
        Probe::log = nullptr;
        Fragile::failing = false;
    }

    // The name is the file's path without .json. The result is dereferenced unchecked, so it must
    // name a prototype written in SetUp.
    const Prototype& Get(const char* name) { return *assets_->Get<Prototype>(name); }

    testsupport::TempContent content_;
    std::unique_ptr<platform::AssetDatabase> assets_;
};

}  // namespace

// Two clones are made so that a reference leading into the prototype or into the other clone is
// caught: each expected address is looked up from the clone under test.
TEST_F(PrototypeTest, CloneIsAFreshTreeWhoseReferencesPointIntoItself) {
    SceneObject& holder = Make("Holder");
    SceneObject& first = Get("prototypes/Gun").Instantiate(engine(), &holder.GetTransform());
    SceneObject& second = Get("prototypes/Gun").Instantiate(engine(), &holder.GetTransform());
    ASSERT_NE(&first, &second);
    EXPECT_EQ(first.Parent(), &holder);
    EXPECT_EQ(first.Name(), "Gun");
    EXPECT_EQ(first.Tag(), "Weapon");
    EXPECT_EQ(first.Layer(), 3);

    for (SceneObject* clone : {&first, &second}) {
        auto* root = clone->GetComponent<Probe>();
        auto* turret = clone->GetTransform().Find("Turret");
        ASSERT_TRUE(root && turret);
        auto* turretProbe = turret->GetSceneObject().GetComponent<Probe>();
        EXPECT_EQ(root->target.Get(), clone->GetTransform().Find("Turret/Muzzle"));
        EXPECT_EQ(root->partner.Get(), turretProbe);
        // The JSON gives only a path here, so the component is chosen by the field's interface
        // type: the one on Turret that is an ITarget.
        EXPECT_EQ(root->anyTarget.Get(), static_cast<contenttest::ITarget*>(turretProbe));
        // The field belongs to Turret's probe, yet the empty path gives the clone's root. Paths
        // therefore start at the prototype's root and not at the object that holds the field.
        EXPECT_EQ(turretProbe->partner.Get(), root) << "\"\" names the root";
        // An asset reference is the exception to fresh copies: both clones point at the same
        // loaded prototype.
        EXPECT_EQ(root->spawn.Get(), assets_->Get<Prototype>("prototypes/Shell"));
        EXPECT_FLOAT_EQ(root->speed, 4.0f);
        EXPECT_NEAR(turret->LocalEulerAngles().y, 90.0f, 1e-3f);
        // Muzzle lies 2 along its parent's z axis, so its world position has to include the
        // turret's offset and its turn of 90 degrees.
        EXPECT_EQ(clone->GetTransform().Find("Turret/Muzzle")->Position(),
                  turret->TransformPoint(glm::vec3(0, 0, 2)));
        SceneObject& spare = clone->GetTransform().Find("Spare")->GetSceneObject();
        EXPECT_FALSE(spare.ActiveSelf());
        EXPECT_EQ(spare.GetComponent<Marker>()->value, 3);
    }
}

// Fields are decoded once at load; each clone still gets references into itself, also inside
// structures and lists of them.
TEST_F(PrototypeTest, ClonesShareDecodedValuesButNotReferences) {
    SceneObject& first = Get("prototypes/Squad").Instantiate(engine());
    SceneObject& second = Get("prototypes/Squad").Instantiate(engine());
    for (SceneObject* clone : {&first, &second}) {
        const auto* roster = clone->GetComponent<Roster>();
        ASSERT_TRUE(roster);
        ASSERT_EQ(roster->entries.size(), 2u);
        EXPECT_EQ(roster->entries[0].name, "left");
        EXPECT_EQ(roster->entries[0].count, 2);
        EXPECT_EQ(roster->entries[0].at.Get(), clone->GetTransform().Find("A"));
        EXPECT_EQ(roster->entries[1].name, "right");
        EXPECT_EQ(roster->entries[1].count, 0);
        EXPECT_EQ(roster->entries[1].at.Get(), clone->GetTransform().Find("B/C"));
        EXPECT_EQ(roster->lead.name, "boss");
        EXPECT_EQ(roster->lead.at.Get(), clone->GetTransform().Find("B"));
    }
    // Each lead was matched with its own clone above; this rules out that both lookups led to one
    // shared object.
    EXPECT_NE(first.GetComponent<Roster>()->lead.at.Get(), second.GetComponent<Roster>()->lead.at.Get());
}

// The probe notes its speed and whether its target was set at the moment Create runs. Finding 4
// there, and not only afterwards, proves that fields and references are filled in first. The log
// shows the root finishing Create and Enable before its child begins.
TEST_F(PrototypeTest, FieldsAreSetBeforeCreateAndLifeCallsRunAsForANewObject) {
    SceneObject& clone = Get("prototypes/Gun").Instantiate(engine());
    auto* root = clone.GetComponent<Probe>();
    EXPECT_FLOAT_EQ(root->speedAtCreate, 4.0f);
    EXPECT_TRUE(root->targetSetAtCreate);
    EXPECT_EQ(calls.calls,
              (std::vector<std::string>{"root.Create", "root.Enable", "turret.Create", "turret.Enable"}));
}

// Cloning must not run life calls on an inactive object. They are held back until SetActive, and
// the speed of 2 from the file has to be in place by then.
TEST_F(PrototypeTest, AnInactivePrototypeClonesInactiveAndCreatesOnFirstActivation) {
    SceneObject& clone = Get("prototypes/Sleeper").Instantiate(engine());
    EXPECT_FALSE(clone.ActiveSelf());
    EXPECT_TRUE(calls.calls.empty());
    clone.SetActive(true);
    EXPECT_EQ(calls.calls, (std::vector<std::string>{"sleeper.Create", "sleeper.Enable"}));
    EXPECT_FLOAT_EQ(clone.GetComponent<Probe>()->speedAtCreate, 2.0f);
}

TEST_F(PrototypeTest, AFailedCloneLeavesNothingBehind) {
    SceneObject& holder = Make("Holder");
    // Lets pending work finish so that the count taken next is a steady baseline.
    Step();
    const auto objectsBefore = engine().ObjectCount();
    // Switched on only now, after SetUp has loaded the file; TearDown switches it off again even
    // if a check fails.
    Fragile::failing = true;
    EXPECT_THROW(Get("prototypes/Cracked").Instantiate(engine(), &holder.GetTransform()), std::runtime_error);
    EXPECT_EQ(holder.GetTransform().ChildCount(), 0);
    EXPECT_TRUE(calls.calls.empty()) << "nothing of the half-built tree was ever created";
    // The holder must be childless at once, but the engine's total is compared only after another
    // frame has run.
    Step();
    EXPECT_EQ(engine().ObjectCount(), objectsBefore);
}

// Shell's root has no components, so the typed form of Instantiate cannot return what was asked
// for. No parent is passed, so a leftover clone would show up as an extra root.
TEST_F(PrototypeTest, AskingForAComponentTheRootLacksIsAContentError) {
    const auto rootsBefore = engine().Roots().size();
    try {
        Get("prototypes/Shell").Instantiate<Probe>(engine());
        FAIL() << "expected a content error";
    } catch (const platform::ContentException& e) {
        EXPECT_STREQ(e.what(),
                     "prototypes/Shell.json: /root/components: the root object has no 'TestProbe' component");
    }
    EXPECT_EQ(engine().Roots().size(), rootsBefore);
}

TEST_F(PrototypeTest, PoolsCloneThePrototypeAndTellEachCloneItsPool) {
    SceneObject& holder = Make("Holder");
    // Declared before the pool, because the callback keeps a reference to it and must not outlive
    // it.
    std::vector<std::pair<Probe*, platform::ObjectPool<Probe>*>> told;
    auto pool = platform::MakePrototypePool<Probe>(
        engine(), Get("prototypes/Gun"), &holder.GetTransform(),
        [&told](Probe& probe, platform::ObjectPool<Probe>& owner) { told.emplace_back(&probe, &owner); });

    Probe& a = pool->Get();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].first, &a);
    EXPECT_EQ(told[0].second, pool.get());
    EXPECT_EQ(a.GetSceneObject().Parent(), &holder);
    EXPECT_TRUE(a.GetSceneObject().ActiveSelf());

    pool->Release(a);
    EXPECT_FALSE(a.GetSceneObject().ActiveSelf());
    // A second release would list the same clone as free twice and let two callers receive it, so
    // it is refused.
    EXPECT_THROW(pool->Release(a), std::logic_error);
    Probe& again = pool->Get();
    EXPECT_EQ(&again, &a) << "a returned clone is reused";
    // Still 1: the callback runs for a newly made clone, not when a returned one is handed out
    // again.
    EXPECT_EQ(told.size(), 1u);
    // The first clone is in use again, so the pool has to make another, which brings the total to
    // 2.
    Probe& b = pool->Get();
    EXPECT_NE(&b, &a);
    EXPECT_EQ(pool->CountAll(), 2);
}

TEST_F(PrototypeTest, ABrokenPrototypeIsNeverCloned) {
    testsupport::TempContent broken;
    broken.Write("Bad.json",
                 R"({"type": "Prototype", "root": {"components": [{"type": "NoSuchComponent"}]}})");
    const auto assets = platform::AssetDatabase::Load(broken.Root());
    ASSERT_FALSE(assets->Ok());
    const auto rootsBefore = engine().Roots().size();
    // The database still hands out an entry for the broken file; the refusal comes when it is
    // cloned, and before any root is added.
    EXPECT_THROW(assets->Get<Prototype>("Bad")->Instantiate(engine()), platform::ContentException);
    EXPECT_EQ(engine().Roots().size(), rootsBefore);
}

// The replicator clones the prototype named by its static pointer while it is itself being built.
// The inner attempt has to fail with a logged error, while the outer clone still completes: one
// object more than before and no children.
TEST_F(PrototypeTest, ACloneThatClonesItsOwnPrototypeWhileBuiltFailsInsteadOfRecursing) {
    testsupport::TempContent content;
    content.Write(
        "Replicating.json",
        R"({"type": "Prototype", "root": {"name": "Copy", "components": [{"type": "TestReplicator"}]}})");
    const auto assets = platform::AssetDatabase::Load(content.Root());
    ASSERT_TRUE(assets->Ok()) << "the cycle goes through code, which no content check sees";
    const Prototype& replicating = *assets->Get<Prototype>("Replicating");
    contenttest::Replicator::prototype = &replicating;
    testsupport::LogCapture log;
    const auto objectsBefore = engine().ObjectCount();
    SceneObject& clone = replicating.Instantiate(engine());
    // Reset before the checks, since the prototype belongs to this test's local database and the
    // static pointer would outlast it.
    contenttest::Replicator::prototype = nullptr;
    EXPECT_EQ(clone.GetTransform().ChildCount(), 0);
    EXPECT_EQ(engine().ObjectCount(), objectsBefore + 1);
    EXPECT_TRUE(
        log.HasError("Replicating.json: /root: a clone of this prototype clones it again while it is "
                     "built, which would never end"))
        << (log.errors.empty() ? std::string("no error") : log.errors.front());
}
