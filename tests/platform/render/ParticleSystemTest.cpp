/*
 * Drives particle systems through frames of fixed length and compares particle counts, positions
 * and states with values worked out by hand. Most tests take a silent system from MakeSystem, set
 * its fields, start it with Play or Emit, advance time with Frames or Step and then look at it.
 * The last one instead leaves playOnAwake alone and starts the system by activating its object.
 * Together they cover emission, ageing, stopping, clearing and what happens to the object at the
 * end.
 */
#include <gtest/gtest.h>

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "support/EngineFixture.h"

namespace {

using platform::Color;
using platform::ParticleStopAction;
using platform::ParticleStopBehavior;
using platform::ParticleSystem;

class ParticleSystemTest : public testsupport::EngineFixture {
protected:
    // A system that does nothing until the test sets it up and plays it.
    ParticleSystem& MakeSystem(platform::SceneObject& object) {
        auto& s = object.AddComponent<ParticleSystem>();
        // The fields can be changed only after AddComponent has returned, so whatever may have
        // started by then is stopped and cleared first.
        s.Stop(false, ParticleStopBehavior::StopEmittingAndClear);
        s.playOnAwake = false;
        s.rateOverTime = 0.0f;
        // Far longer than the counting tests run, so no particle dies there and the counts show
        // emission alone.
        s.startLifetime = 100.0f;
        s.looping = false;
        return s;
    }
};

TEST_F(ParticleSystemTest, RateEmitsSteadilyAndBurstsFireAtTheirTimesEachCycle) {
    auto& rate = MakeSystem(Make("Rate"));
    rate.rateOverTime = 10.0f;
    rate.duration = 10.0f;
    rate.Play();
    Frames(10, 0.1f);
    // Ten frames of 0.1 s make 1 s, at 10 particles a second.
    EXPECT_EQ(rate.ParticleCount(), 10);

    auto& bursts = MakeSystem(Make("Bursts"));
    bursts.looping = true;
    bursts.duration = 1.0f;
    bursts.bursts = {{0.0f, 5}, {0.5f, 3}};
    bursts.Play();
    EXPECT_EQ(bursts.ParticleCount(), 5) << "a burst at 0 goes off with the play";
    Frames(4, 0.1f);
    // At 0.4 s the burst at 0.5 is still to come. The fifth frame reaches it for 5 + 3 = 8, and
    // five more complete the cycle for 8 + 5 = 13.
    EXPECT_EQ(bursts.ParticleCount(), 5);
    Frames(1, 0.1f);
    EXPECT_EQ(bursts.ParticleCount(), 8);
    Frames(5, 0.1f);
    EXPECT_EQ(bursts.ParticleCount(), 13) << "the next cycle starts with its burst";
    // Long frames that jump over a burst's time or the cycle's end still fire it.
    Frames(2, 0.3f);
    // The second frame runs from 0.3 to 0.6 in the cycle and passes 0.5, so 13 + 3 = 16.
    EXPECT_EQ(bursts.ParticleCount(), 16);
    Frames(2, 0.3f);
    // The cycle time goes from 0.6 to 0.9 and then over the end to 0.2, which fires the burst at
    // 0: 16 + 5 = 21.
    EXPECT_EQ(bursts.ParticleCount(), 21);
}

TEST_F(ParticleSystemTest, ParticlesMoveAlongForwardAndColourFollowsTheirAge) {
    auto& object = Make("Emitter");
    object.GetTransform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});  // forward is +x
    auto& s = MakeSystem(object);
    // Without a spread the particle flies exactly along forward, so its position can be predicted.
    s.shapeAngle = 0.0f;
    s.startSpeed = 2.0f;
    s.startLifetime = 2.0f;
    s.startColor = Color(1.0f, 0.5f, 0.5f, 1.0f);
    s.useColorOverLifetime = true;
    s.colorOverLifetime = platform::Gradient(Color(1.0f), Color(1.0f, 1.0f, 1.0f, 0.0f));
    s.Emit(1);
    Frames(10, 0.1f);
    ASSERT_EQ(s.ParticleCount(), 1);
    const auto& p = s.Particles().front();
    // One second at speed 2. The particle is then halfway through its 2 s, so alpha has gone from
    // 1 to 0.5.
    EXPECT_NEAR(p.position.x, 2.0f, 1e-3f);
    EXPECT_NEAR(p.position.z, 0.0f, 1e-3f);
    EXPECT_NEAR(p.color.w, 0.5f, 1e-3f);
    EXPECT_NEAR(p.color.y, 0.5f, 1e-3f) << "start colour times the colour over life";
    Frames(10, 0.1f);
    EXPECT_EQ(s.ParticleCount(), 0) << "gone at the end of its lifetime";
}

TEST_F(ParticleSystemTest, StopWithChildrenLetsLiveParticlesFadeThenFinishes) {
    auto& parent = Make("Rocket");
    auto& child = Make("Smoke", &parent);
    auto& a = MakeSystem(parent);
    auto& b = MakeSystem(child);
    for (ParticleSystem* s : {&a, &b}) {
        s->looping = true;
        s->rateOverTime = 20.0f;
        s->startLifetime = 1.0f;
    }
    a.Play();  // with its children
    EXPECT_TRUE(b.IsPlaying());
    Frames(5, 0.1f);
    const int live = b.ParticleCount();
    ASSERT_GT(live, 0);

    a.Stop();
    EXPECT_FALSE(a.IsEmitting());
    EXPECT_FALSE(b.IsEmitting());
    EXPECT_TRUE(b.IsAlive());
    Step(0.1f);
    // The oldest particle is at most 0.6 s old here and lives for 1 s, so none may be missing yet.
    EXPECT_EQ(b.ParticleCount(), live) << "nothing new, nothing removed early";
    Frames(10, 0.1f);
    // Emission ended at 0.5 s and the time is now 1.6 s, so even the youngest particle has
    // outlived its 1 s.
    EXPECT_EQ(b.ParticleCount(), 0);
    EXPECT_FALSE(b.IsPlaying());
    EXPECT_FALSE(b.IsAlive());
}

TEST_F(ParticleSystemTest, StopAndClearAndClearRemoveParticlesAtOnce) {
    auto& s = MakeSystem(Make("Emitter"));
    s.looping = true;
    s.rateOverTime = 50.0f;
    s.Play();
    Frames(2, 0.1f);
    s.Clear();
    EXPECT_EQ(s.ParticleCount(), 0);
    EXPECT_TRUE(s.IsPlaying()) << "clearing does not stop";
    Step(0.1f);
    // The system still emits 50 a second, about 5 in this frame.
    EXPECT_GT(s.ParticleCount(), 0);
    s.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(s.ParticleCount(), 0);
    EXPECT_FALSE(s.IsAlive());
}

TEST_F(ParticleSystemTest, StopActionsDestroyOrDeactivateOnceTheLastParticleDies) {
    struct Case {
        ParticleStopAction action;
        bool destroyed;
        bool active;
    } cases[] = {{ParticleStopAction::Destroy, true, false},
                 {ParticleStopAction::Disable, false, false},
                 {ParticleStopAction::None, false, true}};
    for (const Case& c : cases) {
        auto& object = Make("Explosion");
        auto& s = MakeSystem(object);
        s.duration = 0.1f;
        s.startLifetime = 0.3f;
        s.bursts = {{0.0f, 4}};
        s.stopAction = c.action;
        // The reference turns empty when the object is destroyed, which makes it possible to ask
        // before touching the object again.
        platform::Ref<platform::SceneObject> ref(&object);
        s.Play();
        Frames(2, 0.1f);
        // At 0.2 s the duration of 0.1 s is over but the particles live until 0.3 s, so the stop
        // action has to wait.
        ASSERT_TRUE(ref) << "still showing its particles";
        EXPECT_TRUE(object.ActiveSelf());
        Frames(3, 0.1f);
        EXPECT_EQ(!ref, c.destroyed);
        if (ref) {
            EXPECT_EQ(object.ActiveSelf(), c.active);
        }
    }
}

TEST_F(ParticleSystemTest, PlaysOnAwakeClearsWhenSwitchedOffAndKeepsToItsCap) {
    auto& object = Make("Flash");
    // On an inactive object the system does not start, so the burst and the cap are in place
    // before it plays.
    object.SetActive(false);
    auto& s = object.AddComponent<ParticleSystem>();
    s.bursts = {{0.0f, 30}};
    s.maxParticles = 20;
    EXPECT_FALSE(s.IsPlaying());
    object.SetActive(true);
    EXPECT_TRUE(s.IsPlaying());
    // The burst asks for 30 particles and the cap lets 20 through.
    EXPECT_EQ(s.ParticleCount(), 20);
    object.SetActive(false);
    EXPECT_EQ(s.ParticleCount(), 0);
    EXPECT_FALSE(s.IsPlaying());
}

}  // namespace
