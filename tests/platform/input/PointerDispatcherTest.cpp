/*
 * Sends touches and mouse clicks through InputState and PointerDispatcher and checks which
 * handlers are called, in what order and with what data. A position is first offered to the UI
 * raycaster and, if no element is there, to the scene raycaster; the object found is the starting
 * point for a search up its parents for a handler. Most tests use two small raycasters defined
 * here, while the last one goes through the physics world. Recorder and PressOnly components write
 * to one shared call log, which is what the tests compare.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/input/IDragHandler.h"
#include "platform/input/IPointerClickHandler.h"
#include "platform/input/IPointerDownHandler.h"
#include "platform/input/IPointerRaycaster.h"
#include "platform/input/IPointerUpHandler.h"
#include "platform/input/IUiRaycaster.h"
#include "platform/input/InputState.h"
#include "platform/input/PointerDispatcher.h"
#include "platform/physics/PhysicsPointerRaycaster.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "support/EngineFixture.h"

namespace {

using namespace platform;

// Spheres around objects' positions: a small real ray cast, standing in for the physics one.
class SphereRaycaster final : public IPointerRaycaster {
public:
    // Keeps a Ref and not a plain pointer, because a test may destroy an object between press and
    // release, and Raycast then has to skip it.
    void Add(SceneObject& object, float radius) { spheres_.push_back({Ref<SceneObject>(&object), radius}); }

    std::optional<Hit> Raycast(const Ray& ray) override {
        std::optional<Hit> best;
        for (const auto& [ref, radius] : spheres_) {
            SceneObject* object = ref.Get();
            if (!object || !object->ActiveInHierarchy()) {
                continue;
            }
            // Projects the sphere's centre onto the ray, which needs a direction of length 1. By
            // Pythagoras, missSquared is the squared distance from the centre to the ray. For a
            // target at (0, 0, 10) seen from the origin along +z, along is 10 and missSquared is
            // 100 - 100 = 0.
            const glm::vec3 toCentre = object->GetTransform().Position() - ray.origin;
            const float along = glm::dot(toCentre, ray.direction);
            const float missSquared = glm::dot(toCentre, toCentre) - along * along;
            // A centre behind the origin or a ray passing wide is no hit. The second test also
            // keeps the square root below from getting a negative number.
            if (along < 0.0f || missSquared > radius * radius) {
                continue;
            }
            // Steps back from the point nearest the centre to where the ray enters the sphere:
            // with radius 1 and the numbers above, 10 - 1 = 9.
            const float distance = along - std::sqrt(radius * radius - missSquared);
            // The comparison is strict, so of two spheres at equal distance the one added first
            // wins.
            if (!best || distance < best->distance) {
                best = Hit{object, ray.GetPoint(distance), distance};
            }
        }
        return best;
    }

private:
    std::vector<std::pair<Ref<SceneObject>, float>> spheres_;
};

// Screen rectangles; the one added last is on top.
class RectUi final : public IUiRaycaster {
public:
    // Stores a plain pointer, so an object added here has to outlive the lookups.
    void Add(SceneObject& object, glm::vec2 min, glm::vec2 max) { rects_.push_back({&object, min, max}); }
    SceneObject* TopElementAt(glm::vec2 p) override {
        // Walks backwards so that the latest rectangle is found first. The edges count as inside,
        // and whether the object is active plays no part.
        for (auto it = rects_.rbegin(); it != rects_.rend(); ++it) {
            if (p.x >= it->min.x && p.y >= it->min.y && p.x <= it->max.x && p.y <= it->max.y) {
                return it->object;
            }
        }
        return nullptr;
    }

private:
    struct Rect {
        SceneObject* object;
        glm::vec2 min, max;
    };
    std::vector<Rect> rects_;
};

// Writes every pointer event it gets into the test's call log.
class Recorder final : public Behaviour,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler,
                       public IDragHandler {
public:
    // Has to be set before the first event arrives, because Note uses it unchecked. Listen does
    // this for the tests below.
    testsupport::CallLog* log = nullptr;
    // Copies of this object's own events in order of arrival, so index 0 is its first event even
    // when other objects write to the log in between.
    std::vector<PointerEventData> events;

    void OnPointerDown(const PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(const PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(const PointerEventData& e) override { Note("click", e); }
    void OnDrag(const PointerEventData& e) override { Note("drag", e); }

private:
    void Note(const std::string& what, const PointerEventData& e) {
        log->Add(GetSceneObject().Name() + ":" + what);
        events.push_back(e);
    }
};

// Only hears presses: what a unit or a target finder is.
class PressOnly final : public Behaviour, public IPointerDownHandler {
public:
    testsupport::CallLog* log = nullptr;
    void OnPointerDown(const PointerEventData&) override { log->Add(GetSceneObject().Name() + ":press"); }
};

// Puts a camera, a screen of known size and the two raycasters in place, so that a test just has
// to make objects and move a finger.
class PointerDispatcherTest : public testsupport::EngineFixture {
protected:
    PointerDispatcherTest() {
        auto& screen = engine().Global<ScreenState>();
        screen.width = 800;
        screen.height = 600;
        // The dispatcher is handed the addresses of fixture members, so they have to stay alive
        // while events are dispatched.
        dispatcher.SetSceneRaycaster(&spheres);
        dispatcher.SetUiRaycaster(&ui);
        Make("Camera").AddComponent<Camera>();  // at the origin looking along +z
    }

    // An object 10 units ahead of the camera, in the middle of the screen.
    SceneObject& Target(const std::string& name, SceneObject* parent = nullptr) {
        auto& object = Make(name, parent);
        object.GetTransform().SetPosition({0, 0, 10});
        // The sphere stands in for a collider; the object itself gets no collider component.
        spheres.Add(object, 1.0f);
        return object;
    }
    Recorder& Listen(SceneObject& object) {
        auto& r = object.AddComponent<Recorder>();
        r.log = &calls;
        return r;
    }

    void Down(glm::vec2 p) { Queue(TouchPhase::Began, p); }
    void MoveTo(glm::vec2 p) { Queue(TouchPhase::Moved, p); }
    void Up(glm::vec2 p) { Queue(TouchPhase::Ended, p); }
    // Runs one frame per event, so Down followed by Up is a press held over a frame boundary. The
    // finger id is the same in each call, which makes a later call continue the touch that Down
    // began.
    void Queue(TouchPhase phase, glm::vec2 p) {
        input.QueueTouch(7, phase, p);
        Step();
    }

    // The middle of the 800 by 600 screen set in the constructor, where the ray meets what Target
    // makes.
    static constexpr glm::vec2 kCentre{400, 300};
    InputState& input = engine().Global<InputState>();
    PointerDispatcher& dispatcher = engine().Global<PointerDispatcher>();
    SphereRaycaster spheres;
    RectUi ui;
};

using Calls = std::vector<std::string>;

TEST_F(PointerDispatcherTest, ATapOnAColliderReachesTheNearestHandlerUpItsParents) {
    auto& carriage = Make("Carriage");
    Recorder& recorder = Listen(carriage);
    Target("Body", &carriage);  // the collider's object has no handler of its own
    Down(kCentre);
    Up(kCentre);
    EXPECT_EQ(calls.calls, (Calls{"Carriage:down", "Carriage:up", "Carriage:click"}));
    ASSERT_EQ(recorder.events.size(), 3u);
    // The event names the object that was hit, even though the handler sits on its parent.
    EXPECT_EQ(recorder.events[0].pressedObject->Name(), "Body");
    EXPECT_FALSE(recorder.events[2].dragging);
}

TEST_F(PointerDispatcherTest, DragsStartPastTheThresholdAndReportMovementSinceTheLastEvent) {
    Recorder& r = Listen(Target("Wagon"));
    Down(kCentre);
    MoveTo(kCentre + glm::vec2(5, 0));
    EXPECT_EQ(calls.calls, (Calls{"Wagon:down"})) << "5 pixels is not yet a drag";
    MoveTo(kCentre + glm::vec2(30, 0));
    MoveTo(kCentre + glm::vec2(40, -5));
    Step();  // held still: no drag event
    Up(kCentre + glm::vec2(42, -5));
    // The click still comes after a drag, so a handler that wants plain taps has to look at the
    // dragging flag.
    ASSERT_EQ(calls.calls, (Calls{"Wagon:down", "Wagon:drag", "Wagon:drag", "Wagon:up", "Wagon:click"}));
    // Counted from the press, because the 5 pixel move sent no event: 30 - 0, not 30 - 5. The next
    // drag is (40, -5) - (30, 0) = (10, -5).
    EXPECT_EQ(r.events[1].delta, glm::vec2(30, 0));
    EXPECT_TRUE(r.events[1].dragging);
    EXPECT_EQ(r.events[2].delta, glm::vec2(10, -5));
    EXPECT_EQ(r.events[3].delta, glm::vec2(2, 0)) << "the release carries its own movement";
    EXPECT_TRUE(r.events[3].dragging);
    EXPECT_EQ(r.events[3].pressPosition, kCentre);
}

TEST_F(PointerDispatcherTest, ReleasingOffThePressedObjectSendsUpButNoClick) {
    Listen(Target("Button"));
    Down(kCentre);
    // The corner is clear of the sphere. The up still goes to the handler that took the press; a
    // click needs the release to be over the pressed object too.
    Up({10, 10});
    EXPECT_EQ(calls.calls, (Calls{"Button:down", "Button:up"}));
}

TEST_F(PointerDispatcherTest, AUiElementOnTopTakesThePointerBeforeTheScene) {
    Listen(Target("Unit"));
    auto& panel = Make("Panel");
    Listen(panel);
    ui.Add(panel, {300, 250}, {500, 350});
    Down(kCentre);
    Up(kCentre);
    Down({480, 340});
    Up({480, 340});
    EXPECT_EQ(calls.calls,
              (Calls{"Panel:down", "Panel:up", "Panel:click", "Panel:down", "Panel:up", "Panel:click"}));
    calls.Clear();
    auto& blocker = Make("Blocker");  // a UI element with no handler still hides the scene
    // Added last and covering the screen, it lies above the panel as well, so neither Panel nor
    // Unit hears the tap.
    ui.Add(blocker, {0, 0}, {800, 600});
    Down(kCentre);
    Up(kCentre);
    EXPECT_TRUE(calls.calls.empty());
}

TEST_F(PointerDispatcherTest, SwitchedOffHandlersAreSkippedAndGoneOnesAreNotCalled) {
    auto& root = Make("Train");
    auto& module = Make("Module", &root);
    Listen(root);
    Recorder& moduleRecorder = Listen(module);
    auto& finder = module.AddComponent<PressOnly>();
    finder.log = &calls;
    Target("Collider", &module);
    moduleRecorder.SetEnabled(false);
    Down(kCentre);
    Up(kCentre);
    // Each kind of event looks for its own handler. The press stops at Module, where PressOnly is
    // enabled, while up and click find nothing enabled there and climb to Train.
    EXPECT_EQ(calls.calls, (Calls{"Module:press", "Train:up", "Train:click"}));

    calls.Clear();
    moduleRecorder.SetEnabled(true);
    Down(kCentre);
    // Destroyed between press and release. Train could take an up, but the release is not passed
    // on to it.
    engine().DestroyImmediate(module);
    Up(kCentre);
    EXPECT_EQ(calls.calls, (Calls{"Module:down", "Module:press"}))
        << "the pressed handler left with its object";
}

TEST_F(PointerDispatcherTest, NothingUnderThePointerOrNoCameraSendsNothing) {
    Listen(Target("Far"));
    Down({5, 5});
    Up({5, 5});
    EXPECT_TRUE(calls.calls.empty());
    // Far lies under the centre, so here it is the missing camera and not a missed ray that keeps
    // the log empty.
    Camera::Main(engine())->GetSceneObject().SetActive(false);
    Down(kCentre);
    Up(kCentre);
    EXPECT_TRUE(calls.calls.empty());
    EXPECT_EQ(dispatcher.ObjectAt(kCentre), nullptr);
}

TEST_F(PointerDispatcherTest, TheDesktopMouseIsAPointerToo) {
    Listen(Target("Crate"));
    // The position is queued ahead of the button, so that the press lands on the crate.
    input.QueueMouseMove(kCentre);
    input.QueueMouseButton(0, true);
    Step();
    input.QueueMouseButton(0, false);
    Step();
    EXPECT_EQ(calls.calls, (Calls{"Crate:down", "Crate:up", "Crate:click"}));
}

}  // namespace

namespace {

// The game's own wiring: the physics world's raycaster plugs itself into the dispatcher.
class PointerPhysicsTest : public testsupport::EngineFixture {};

TEST_F(PointerPhysicsTest, APressOnACollidersObjectReachesItsHandlerThroughThePhysicsRay) {
    auto& screen = engine().Global<ScreenState>();
    screen.width = 800;
    screen.height = 600;
    engine().Global<PhysicsPointerRaycaster>();
    Make("Camera").AddComponent<Camera>();
    auto& unit = Make("Unit");
    Recorder& recorder = unit.AddComponent<Recorder>();
    recorder.log = &calls;
    auto& body = Make("Body", &unit);
    body.GetTransform().SetPosition({0, 0, 10});
    body.AddComponent<SphereCollider>().SetRadius(1.0f);
    Step();

    auto& input = engine().Global<InputState>();
    input.QueueTouch(1, TouchPhase::Began, {400, 300});
    Step();
    input.QueueTouch(1, TouchPhase::Ended, {400, 300});
    Step();
    // A new finger that misses the sphere, so the log must stay as the first tap left it.
    input.QueueTouch(2, TouchPhase::Began, {20, 20});  // beside the collider
    Step();
    EXPECT_EQ(calls.calls, (Calls{"Unit:down", "Unit:up", "Unit:click"}));
    ASSERT_FALSE(recorder.events.empty());
    // Compares addresses: the ray reports the object with the collider, while the recorder that
    // was called sits on its parent.
    EXPECT_EQ(recorder.events[0].pressedObject, &body);
}

}  // namespace
