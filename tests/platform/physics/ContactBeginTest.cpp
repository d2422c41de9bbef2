/*
 * Checks when contacts and trigger entries are reported, to which objects, and in what order. The
 * tests build a small scene, run fixed steps, and read what the ContactRecorder on each object has
 * gathered. A contact is reported once when two colliders start to touch and again only after they
 * have parted. It goes to the object that holds the touching collider, while the other side is
 * described by its body's object if it has a body. The last part runs the same landing twice to
 * show that the order of calls is repeatable.
 */
#include <gtest/gtest.h>

#include "platform/physics/PhysicsTestContext.h"

namespace platform::test {
namespace {

using ContactBegin = PhysicsTest;

TEST_F(ContactBegin, ReportedOnceToBothSidesWhileTheyTouch) {
    SceneObject& ground = StaticBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    SceneObject& ball = Ball("Ball", {0, 1, 0}, 0.5f);
    ball.SetTag("DamageDealer");

    StepFixed(150);  // lands within half a second, then rests

    ASSERT_EQ(Recorder(ball).contacts.size(), 1u);
    ASSERT_EQ(Recorder(ground).contacts.size(), 1u);
    const Contact& onBall = Recorder(ball).contacts[0].contact;
    const Contact& onGround = Recorder(ground).contacts[0].contact;
    // Both sides hear of the contact in the same step.
    EXPECT_EQ(Recorder(ball).contacts[0].step, Recorder(ground).contacts[0].step);

    EXPECT_EQ(onBall.thisCollider, ball.GetComponent<Collider>());
    EXPECT_EQ(onBall.collider, ground.GetComponent<Collider>());
    // The ground has no body, so the contact names none and describes the other side by the
    // collider's own object.
    EXPECT_EQ(onBall.rigidbody, nullptr);
    EXPECT_EQ(onBall.object, &ground);
    EXPECT_EQ(onBall.tag, "Untagged");
    ASSERT_FALSE(onBall.points.empty());
    EXPECT_NEAR(onBall.points[0].point.y, 0.0f, 0.02f);  // on the ground's top face
    // The normal points towards the side that is told: up for the ball, and down for the ground
    // below.
    EXPECT_NEAR(onBall.points[0].normal.y, 1.0f, 1e-3f);

    EXPECT_EQ(onGround.collider, ball.GetComponent<Collider>());
    EXPECT_EQ(onGround.rigidbody, &Body(ball));
    EXPECT_EQ(onGround.object, &ball);
    EXPECT_EQ(onGround.tag, "DamageDealer");
    ASSERT_FALSE(onGround.points.empty());
    EXPECT_NEAR(onGround.points[0].normal.y, -1.0f, 1e-3f);
    EXPECT_NEAR(Position(ball).y, 0.5f, 0.02f);
}

TEST_F(ContactBegin, ReportedInTheStepTheBodyArrives) {
    StaticBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    SceneObject& ball = Ball("Ball", {0, 0.55f, 0}, 0.5f, false);
    Body(ball).SetVelocity({0, -1, 0});  // 0.02 per step: touches in the third step

    // The gap is 0.55 - 0.5 = 0.05 and shrinks by 0.02 a step: 0.03, then 0.01, and the third step
    // closes it.
    StepFixed(2);
    EXPECT_TRUE(Recorder(ball).contacts.empty());
    StepFixed(1);
    ASSERT_EQ(Recorder(ball).contacts.size(), 1u);
    EXPECT_EQ(Recorder(ball).contacts[0].step, world.StepCount());
}

TEST_F(ContactBegin, BeginsAgainAfterTheBodiesPart) {
    SceneObject& ground = StaticBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    SceneObject& ball = Ball("Ball", {0, 0.5f, 0}, 0.5f);
    StepFixed(10);
    ASSERT_EQ(Recorder(ball).contacts.size(), 1u);

    // Lifts the ball clear so that the first contact ends. With its velocity cleared it falls from
    // rest and lands a second time.
    ball.GetTransform().SetPosition({0, 5, 0});
    Body(ball).SetVelocity({0, 0, 0});
    StepFixed(100);

    EXPECT_EQ(Recorder(ball).contacts.size(), 2u);
    EXPECT_EQ(Recorder(ground).contacts.size(), 2u);
}

TEST_F(ContactBegin, GoesToTheObjectOfTheColliderThatTouchedNotToItsBodys) {
    StaticBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    SceneObject& root = Object("Carriage", {0, 1, 0});
    Rigidbody& body = root.AddComponent<Rigidbody>();
    root.AddComponent<ContactRecorder>();
    // The position is in world space, so the hull sits right on its parent. That is why the body
    // comes to rest at y = 0.5, half the height of the box.
    SceneObject& child = Object("Hull", {0, 1, 0}, &root.GetTransform());
    child.AddComponent<BoxCollider>();
    child.AddComponent<ContactRecorder>();

    StepFixed(60);

    EXPECT_EQ(child.GetComponent<Collider>()->AttachedRigidbody(), &body);
    EXPECT_EQ(Recorder(child).contacts.size(), 1u);
    EXPECT_TRUE(Recorder(root).contacts.empty()) << "the body's object has no collider that touched";
    EXPECT_NEAR(Position(root).y, 0.5f, 0.05f);  // the child's box carries the body
}

// A carriage whose body carries its own hull collider and a module collider on a child, and a
// shell dropped onto one part at a time.
TEST_F(ContactBegin, OneShellReachesOnlyThePartOfABodyItTouched) {
    SceneObject& carriage = Object("Carriage", {0, 0, 0});
    carriage.AddComponent<BoxCollider>().SetSize({2, 1, 2});
    carriage.AddComponent<Rigidbody>().SetKinematic(true);
    carriage.AddComponent<ContactRecorder>();
    SceneObject& module = Object("Module", {4, 0, 0}, &carriage.GetTransform());
    module.AddComponent<BoxCollider>().SetSize({2, 1, 2});
    module.AddComponent<ContactRecorder>();

    // The module covers x from 3 to 5 and the hull from -1 to 1, so a shell dropped at x = 4 can
    // touch just the module.
    SceneObject& onModule = Ball("ShellOnModule", {4, 1.2f, 0}, 0.3f);
    StepFixed(30);
    ASSERT_EQ(Recorder(onModule).contacts.size(), 1u);
    EXPECT_EQ(Recorder(onModule).contacts[0].contact.collider, module.GetComponent<Collider>());
    EXPECT_EQ(Recorder(onModule).contacts[0].contact.object, &carriage) << "described by the other's body";
    ASSERT_EQ(Recorder(module).contacts.size(), 1u);
    EXPECT_EQ(Recorder(module).contacts[0].contact.thisCollider, module.GetComponent<Collider>());
    EXPECT_TRUE(Recorder(carriage).contacts.empty());

    SceneObject& onHull = Ball("ShellOnHull", {0, 1.2f, 0}, 0.3f);
    StepFixed(30);
    ASSERT_EQ(Recorder(carriage).contacts.size(), 1u) << "a collider on the body's own object is that object";
    EXPECT_EQ(Recorder(carriage).contacts[0].contact.collider, onHull.GetComponent<Collider>());
    // Still the one contact from the first shell: the hit on the hull is not passed to the module.
    EXPECT_EQ(Recorder(module).contacts.size(), 1u);
}

TEST_F(ContactBegin, TriggerEntriesFollowTheSameRule) {
    SceneObject& carriage = Object("Carriage", {0, 0, 0});
    carriage.AddComponent<Rigidbody>().SetKinematic(true);
    carriage.AddComponent<ContactRecorder>();
    SceneObject& sensor = Object("Sensor", {0, 0, 0}, &carriage.GetTransform());
    // A trigger does not hold the probe up, so it falls through and is reported as a single entry
    // on each side.
    sensor.AddComponent<SphereCollider>().SetTrigger(true);
    sensor.AddComponent<ContactRecorder>();
    SceneObject& probe = Ball("Probe", {0, 3, 0}, 0.3f);

    StepFixed(60);

    EXPECT_EQ(Recorder(sensor).triggers.size(), 1u);
    EXPECT_EQ(Recorder(probe).triggers.size(), 1u);
    EXPECT_TRUE(Recorder(carriage).triggers.empty());
}

// A projectile that returns itself to its pool on its first contact.
class VanishOnContact final : public Behaviour {
public:
    void OnContact(const Contact&) override { GetSceneObject().SetActive(false); }
};

TEST_F(ContactBegin, OtherSideStillHearsWhenTheFirstSwitchesItselfOff) {
    SceneObject& shell = Ball("Shell", {0, 0, 0}, 0.3f, false);
    shell.AddComponent<VanishOnContact>();
    // Both targets overlap the shell at once; the shell joined the world first.
    SceneObject& a = StaticBox("TargetA", {0.5f, 0, 0}, {0.5f, 1, 1});
    // The targets begin 0.25 from the centre on either side and the shell's radius is 0.3, so both
    // pairs come up in the same step.
    SceneObject& b = StaticBox("TargetB", {-0.5f, 0, 0}, {0.5f, 1, 1});

    StepFixed(1);

    EXPECT_FALSE(shell.ActiveSelf());
    EXPECT_EQ(Recorder(shell).contacts.size(), 1u);
    // The pair the shell heard is delivered to its other side; the second pair is dropped
    // because the shell left the world before it came up.
    EXPECT_EQ(Recorder(a).contacts.size() + Recorder(b).contacts.size(), 1u);
}

// Builds a world of its own on each call, so two runs share no state and their lists can be
// compared.
std::vector<std::string> LandingOrder() {
    PhysicsTestContext run;
    std::vector<std::string> order;
    // Notes who was told and about whom, as in Ground>Ball0, in one list shared by all the
    // objects.
    struct Log final : Behaviour {
        std::vector<std::string>* order = nullptr;
        void OnContact(const Contact& c) override {
            order->push_back(GetSceneObject().Name() + ">" + c.object->Name());
        }
    };
    SceneObject& ground = run.StaticBox("Ground", {0, -0.5f, 0}, {40, 1, 40});
    ground.AddComponent<Log>().order = &order;
    for (int i = 0; i < 12; ++i) {
        // All touch the ground in the same step.
        SceneObject& ball =
            run.Ball("Ball" + std::to_string(i), {(i % 4) * 2.0f - 3.0f, 0.6f, (i / 4) * 2.0f}, 0.5f);
        ball.AddComponent<Log>().order = &order;
    }
    run.StepFixed(30);
    return order;
}

TEST(ContactOrder, SameFromRunToRunAndByJoiningOrder) {
    const std::vector<std::string> first = LandingOrder();
    // Twelve balls give twelve pairs, each heard by two sides. The balls stand 2 apart with radius
    // 0.5, so they do not touch one another and add no entries.
    ASSERT_EQ(first.size(), 24u);
    EXPECT_EQ(LandingOrder(), first);
    // The ground joined first, so it hears each pair before the ball does, ball by ball.
    EXPECT_EQ(first[0], "Ground>Ball0");
    EXPECT_EQ(first[1], "Ball0>Ground");
    // Pair n fills entries 2n and 2n + 1, so Ball11 starts at 22.
    EXPECT_EQ(first[22], "Ground>Ball11");
}

}  // namespace
}  // namespace platform::test
