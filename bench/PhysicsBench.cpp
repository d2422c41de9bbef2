/*
 * Measures one physics step under two loads: many bodies flying among moving boxes, and many
 * contacts starting or persisting at once. Both build their scene through the engine, run one
 * untimed step, and then time engine steps of fixed length. Helper lambdas put the moving bodies
 * back into a known state with the clock paused, which keeps that repositioning out of the
 * figures. The contact benchmark also counts callbacks and reports them per step, which shows
 * whether the intended load occurred.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

using namespace platform;

constexpr float kStep = 0.02f;

// Added to both sides of a pair, so one new contact gives two calls.
class CountContacts final : public Behaviour {
public:
    void OnContact(const Contact& contact) override {
        calls += 1;
        points += contact.points.size();
    }
    std::size_t calls = 0;
    std::size_t points = 0;
};

// 300 small shells in flight among 60 kinematic boxes that move every step, as in a battle.
void BM_PhysicsStep_300Dynamic60Kinematic(benchmark::State& state) {
    Engine engine(1);
    // Asked for before any collider or body is made; the returned reference is not needed.
    engine.Global<PhysicsWorld>();
    std::vector<SceneObject*> shells;
    std::vector<glm::vec3> starts;
    for (int i = 0; i < 300; ++i) {
        SceneObject& o = engine.CreateObject("Shell");
        // Fills rows of 20, with i / 20 as an integer row number. Shell 45 starts at x = 5 * 3 -
        // 30 = -15, y = 10 + 2 * 1.5 = 13 and z = 3 * 4 = 12.
        const glm::vec3 start((i % 20) * 3.0f - 30.0f, 10.0f + (i / 20) * 1.5f, (i % 7) * 4.0f);
        o.GetTransform().SetPosition(start);
        o.AddComponent<SphereCollider>().SetRadius(0.1f);
        Rigidbody& body = o.AddComponent<Rigidbody>();
        // Odd shells use continuous detection and even ones discrete, 150 of each, so a step pays
        // for both.
        body.SetDetectionMode(i % 2 ? CollisionDetectionMode::Continuous : CollisionDetectionMode::Discrete);
        shells.push_back(&o);
        starts.push_back(start);
    }
    std::vector<Transform*> boxes;
    for (int i = 0; i < 60; ++i) {
        SceneObject& o = engine.CreateObject("Carriage");
        // A grid of 12 by 5, with x from -36 to 30 and z from 0 to 32.
        o.GetTransform().SetPosition({(i % 12) * 6.0f - 36.0f, 0.0f, (i / 12) * 8.0f});
        o.AddComponent<BoxCollider>().SetSize({4, 2, 6});
        o.AddComponent<Rigidbody>().SetKinematic(true);
        boxes.push_back(&o.GetTransform());
    }
    // Restores velocity as well as position, since gravity and hits change both. Sideways speed
    // runs from -8 to 8 in steps of 4.
    auto relaunch = [&] {
        for (std::size_t i = 0; i < shells.size(); ++i) {
            shells[i]->GetTransform().SetPosition(starts[i]);
            shells[i]->GetComponent<Rigidbody>()->SetVelocity({(i % 5) * 4.0f - 8.0f, 2.0f, 30.0f});
        }
    };
    relaunch();
    engine.Step(kStep);
    int steps = 0;
    for (auto _ : state) {
        // Fifty steps of 0.02 make one second of flight between relaunches.
        if (++steps % 50 == 0) {
            state.PauseTiming();
            relaunch();
            state.ResumeTiming();
        }
        for (Transform* box : boxes) {
            // 0.2 per step of 0.02 is a speed of 10 units a second.
            box->Translate({0, 0, 0.2f});
        }
        engine.Step(kStep);
    }
}
BENCHMARK(BM_PhysicsStep_300Dynamic60Kinematic)->Unit(benchmark::kMicrosecond);

// 100 balls over 100 boxes. With begins, every timed step starts 100 new contacts (200
// OnContact calls); without, the same contacts go on and nothing is dispatched.
void BM_PhysicsStep_ContactDispatch(benchmark::State& state) {
    const bool begins = state.range(0) != 0;
    Engine engine(1);
    engine.Global<PhysicsWorld>();
    std::vector<SceneObject*> balls;
    std::vector<CountContacts*> counters;
    for (int i = 0; i < 100; ++i) {
        const glm::vec3 at((i % 10) * 3.0f, 0.0f, (i / 10) * 3.0f);
        SceneObject& box = engine.CreateObject("Target");
        box.GetTransform().SetPosition(at);
        box.AddComponent<BoxCollider>();
        counters.push_back(&box.AddComponent<CountContacts>());
        SceneObject& ball = engine.CreateObject("Shell");
        ball.GetTransform().SetPosition(at + glm::vec3(0, 0.7f, 0));
        ball.AddComponent<SphereCollider>().SetRadius(0.25f);
        // Without gravity a ball stays where it is placed, even through the steps spent apart.
        ball.AddComponent<Rigidbody>().SetUseGravity(false);
        counters.push_back(&ball.AddComponent<CountContacts>());
        balls.push_back(&ball);
    }
    auto place = [&](float height) {
        for (std::size_t i = 0; i < balls.size(); ++i) {
            balls[i]->GetTransform().SetPosition({(i % 10) * 3.0f, height, (i / 10) * 3.0f});
            // Clears the speed a ball gained from being pushed out of its box.
            balls[i]->GetComponent<Rigidbody>()->SetVelocity({0, 0, 0});
        }
    };
    // Starts the contacts before timing, so the run without begins finds them already under way.
    place(0.7f);
    engine.Step(kStep);
    for (auto _ : state) {
        state.PauseTiming();
        if (begins) {
            place(5.0f);  // apart long enough for the pairs to end
            engine.Step(kStep);
            engine.Step(kStep);
        }
        // Done in both modes: the solver pushes overlapping pairs apart, so without this the
        // contacts that should persist could end.
        place(0.7f);  // overlapping by 0.05
        state.ResumeTiming();
        engine.Step(kStep);
    }
    std::size_t calls = 0;
    for (CountContacts* c : counters) {
        calls += c->calls;
    }
    // Averaged over the timed steps, this should come out near 200 with begins and near 0 without.
    state.counters["OnContact/step"] =
        benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PhysicsStep_ContactDispatch)->ArgName("begins")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
