/*
 * Pins down when the engine runs the life calls of components, and what becomes of objects that
 * are deactivated, destroyed, reparented or that throw. Probes write labelled calls to the
 * fixture's log; a test then steps frames and compares the whole log, so a call too many fails as
 * surely as a missing one. The log is cleared between phases, which limits each comparison to the
 * calls since the last clear.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "support/EngineFixture.h"

using platform::Behaviour;
using testsupport::CallLog;

namespace {

// Records every life call under its label.
class Probe : public Behaviour {
public:
    // While this is null, Add drops the call, so a probe attached with plain AddComponent stays
    // silent until a log is set.
    CallLog* log = nullptr;
    std::string label = "probe";

    void OnCreate() override { Add("Create"); }
    void OnEnable() override { Add("Enable"); }
    void OnStart() override { Add("Start"); }
    void OnUpdate() override { Add("Update"); }
    void OnLateUpdate() override { Add("LateUpdate"); }
    void OnFixedUpdate() override { Add("Fixed"); }
    void OnDisable() override { Add("Disable"); }
    void OnDestroy() override { Add("Destroy"); }

private:
    void Add(const char* call) {
        if (log) {
            log->Add(label + "." + call);
        }
    }
};

// Adds a probe whose log is set before the life calls run, by building under an inactive object.
Probe& AddProbe(platform::SceneObject& object, CallLog& log, std::string label) {
    // The earlier state is restored rather than forced to true, so an inactive object stays
    // inactive and its probe uncreated. On an active object the switch also reaches the other
    // components and the children, so probes already there would log a Disable and an Enable.
    const bool wasActive = object.ActiveSelf();
    object.SetActive(false);
    Probe& p = object.AddComponent<Probe>();
    p.log = &log;
    p.label = std::move(label);
    object.SetActive(wasActive);
    return p;
}

// Has no platform base class, so the tests can query for components, and hold a Ref, by a plain
// interface.
struct ITargetable {
    virtual ~ITargetable() = default;
    virtual int Priority() const = 0;
};

class Target : public Behaviour, public ITargetable {
public:
    int Priority() const override { return 7; }
};

class Thrower : public Behaviour {
public:
    int updates = 0;
    void OnUpdate() override {
        // Counted before the throw, so `updates` shows how often the call was made although it
        // never returns normally.
        ++updates;
        throw std::runtime_error("boom");
    }
};

class LifecycleTest : public testsupport::EngineFixture {
protected:
    // Frames short enough that no fixed step falls due in the few a test runs.
    static constexpr float kShortFrame = 0.004f;
};

TEST_F(LifecycleTest, FirstFrameRunsStartBeforeUpdatesAndFixedStepsOnlyForStartedComponents) {
    CallLog& log = calls;
    auto& object = Make("A");
    AddProbe(object, log, "a");
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a.Create", "a.Enable"}));
    log.Clear();

    Step(0.02f);  // one fixed step is due, but the probe has not started yet
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate"}));
    log.Clear();

    Step(0.02f);
    // There is one Fixed, ahead of Update: the step that fell due in the first frame is not made
    // up for later.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a.Fixed", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    CallLog& log = calls;
    class Spawner : public Behaviour {
    public:
        CallLog* log = nullptr;
        bool spawned = false;
        void OnUpdate() override {
            // OnUpdate runs every frame, so the flag keeps it to one probe. AddProbe switches this
            // component's own object off and on while its OnUpdate is still running, which the
            // engine has to withstand.
            if (!spawned) {
                spawned = true;
                AddProbe(GetSceneObject(), *log, "late");
            }
        }
    };
    auto& object = Make();
    object.AddComponent<Spawner>().log = &log;
    Step();
    // Create and Enable run at once inside AddProbe, but Start waits for the next frame.
    // LateUpdate is held back with it, although this frame's late pass comes after the spawn.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"late.Create", "late.Enable"}));
    log.Clear();
    Step();
    EXPECT_EQ(log.calls, (std::vector<std::string>{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivatingAParentSwitchesTheSubtreeOffAndBackOn) {
    CallLog& log = calls;
    auto& parent = Make("Parent");
    auto& child = Make("Child", &parent);
    AddProbe(parent, log, "p");
    Probe& c = AddProbe(child, log, "c");
    Step(kShortFrame);
    log.Clear();

    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    // ActiveSelf is the child's own flag and is not touched by the parent; only the combined state
    // changes. That is how the child comes back by itself when the parent is switched on again.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(c.IsActiveAndEnabled());
    // The parent's components are told before the child's, both when switching off and when
    // switching on.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"p.Disable", "c.Disable"}));
    log.Clear();
    Step(kShortFrame);
    EXPECT_TRUE(log.calls.empty());

    parent.SetActive(true);
    Step(kShortFrame);
    // OnCreate and OnStart are not repeated.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"p.Enable", "c.Enable", "p.Update", "c.Update",
                                                   "p.LateUpdate", "c.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentOnInactiveObjectIsCreatedOnFirstActivation) {
    CallLog& log = calls;
    auto& object = Make();
    object.SetActive(false);
    Probe& p = object.AddComponent<Probe>();
    p.log = &log;
    Step();
    // Stepping a frame does not create the component; only activation does. That also leaves time
    // to set the log by hand, without AddProbe.
    EXPECT_TRUE(log.calls.empty());
    object.SetActive(true);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"probe.Create", "probe.Enable"}));
}

TEST_F(LifecycleTest, DisablingABehaviourStopsItsUpdatesButNotItsObject) {
    CallLog& log = calls;
    auto& object = Make();
    Probe& p = AddProbe(object, log, "p");
    p.SetEnabled(false);
    Step();
    // Disabled before its first frame, so Start is withheld and the step adds nothing to the three
    // calls. Start then runs in the first frame in which the probe is enabled.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"p.Create", "p.Enable", "p.Disable"}));
    log.Clear();
    p.SetEnabled(true);
    Step();
    EXPECT_EQ(log.calls, (std::vector<std::string>{"p.Enable", "p.Start", "p.Update", "p.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndDestroyImmediateIsNot) {
    CallLog& log = calls;
    auto& a = Make("A");
    auto& b = Make("B");
    Probe& pa = AddProbe(a, log, "a");
    AddProbe(b, log, "b");
    Step(kShortFrame);
    log.Clear();

    // Refs are used for the checks because `pa` and `a` dangle once the frame has ended.
    platform::Ref<Probe> ref(&pa);
    platform::Ref<platform::SceneObject> objectRef(&a);
    engine().Destroy(a);
    EXPECT_TRUE(ref);  // still there until the frame ends
    Step(kShortFrame);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(objectRef);
    EXPECT_EQ(ref.Get(), nullptr);
    // The doomed object still gets its full Update and LateUpdate, and its Disable and Destroy
    // come only after the last LateUpdate of the frame.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate",
                                                   "a.Disable", "a.Destroy"}));
    log.Clear();

    engine().DestroyImmediate(b);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"b.Disable", "b.Destroy"}));
    EXPECT_TRUE(engine().Roots().empty());
    // One more frame with no objects left, to show that the engine holds on to nothing of the ones
    // destroyed.
    Step(kShortFrame);
}

TEST_F(LifecycleTest, DestroyingAnObjectDestroysItsChildrenAndRefsToThemReadNone) {
    auto& parent = Make("Parent");
    auto& child = Make("Child", &parent);
    auto& probe = child.AddComponent<Probe>();
    platform::Ref<Probe> ref(&probe);
    // The built-in Transform is watched too, so the child must go as a whole and not just its
    // added component.
    platform::Ref<platform::Transform> childTransform(&child.GetTransform());
    engine().DestroyImmediate(parent);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childTransform);
    EXPECT_EQ(engine().ObjectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheObject) {
    CallLog& log = calls;
    auto& object = Make();
    Probe& p = AddProbe(object, log, "p");
    platform::Ref<Probe> ref(&p);
    engine().Destroy(p);
    Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(object.GetComponent<Probe>(), nullptr);
    EXPECT_TRUE(object.IsAlive());
}

TEST_F(LifecycleTest, QueriesFindComponentsByInterfaceAcrossTheHierarchy) {
    auto& root = Make("Root");
    auto& mid = Make("Mid", &root);
    auto& leaf = Make("Leaf", &mid);
    auto& hidden = Make("Hidden", &root);
    leaf.AddComponent<Target>();
    hidden.AddComponent<Target>();
    // Hidden keeps its Target but is inactive, so the default queries count one match, and passing
    // true to include inactive objects counts two.
    hidden.SetActive(false);

    ITargetable* found = root.GetComponentInChildren<ITargetable>();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Priority(), 7);
    EXPECT_EQ(root.GetComponentsInChildren<ITargetable>().size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<ITargetable>(true).size(), 2u);
    // The search upwards starts at the object itself, so it yields the leaf's own Transform and
    // not that of Mid.
    EXPECT_EQ(leaf.GetComponentInParent<platform::Transform>(), &leaf.GetTransform());
    // GetComponent looks at one object only: Mid has no Target, although its child does.
    EXPECT_EQ(mid.GetComponent<ITargetable>(), nullptr);
    EXPECT_NE(leaf.GetComponentInParent<Target>(), nullptr);

    // Built from an interface pointer, yet it must still notice when the component behind it is
    // destroyed.
    platform::Ref<ITargetable> asInterface(found);
    engine().DestroyImmediate(leaf);
    EXPECT_FALSE(asInterface);
}

TEST_F(LifecycleTest, AnExceptionInALifeCallIsLoggedAndTheFrameGoesOn) {
    CallLog& log = calls;
    auto& object = Make("Faulty");
    auto& thrower = object.AddComponent<Thrower>();
    // Made after the faulty object, so its update comes after the throw in the same frame. Two
    // counted updates on each side show that the exception neither ends the frame nor disables the
    // thrower.
    AddProbe(Make("Healthy"), log, "h");
    Step();
    Step();
    EXPECT_EQ(thrower.updates, 2);
    EXPECT_TRUE(logCapture.HasError("OnUpdate of a component on 'Faulty' threw: boom"));
    EXPECT_EQ(std::count(log.calls.begin(), log.calls.end(), "h.Update"), 2);
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDeactivates) {
    CallLog& log = calls;
    auto& inactive = Make("Inactive");
    inactive.SetActive(false);
    auto& object = Make("Object");
    AddProbe(object, log, "o");
    log.Clear();
    object.GetTransform().SetParent(&inactive.GetTransform());
    EXPECT_FALSE(object.ActiveInHierarchy());
    // The Disable arrives inside SetParent, with no frame stepped.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"o.Disable"}));
    EXPECT_EQ(engine().Roots().size(), 1u);
}

TEST_F(LifecycleTest, EngineGlobalsAreFreshPerEngine) {
    struct Registry {
        int count = 0;
    };
    engine().Global<Registry>().count = 3;
    EXPECT_EQ(engine().Global<Registry>().count, 3);
    // Constructing an engine makes it the current one even while the fixture's engine lives. Its
    // Registry is a new default one, so the 3 stored above does not carry over.
    platform::Engine other;
    EXPECT_EQ(&platform::Engine::Current(), &other);
    EXPECT_EQ(other.Global<Registry>().count, 0);
}

}  // namespace
