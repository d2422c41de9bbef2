/*
 * Hands impossible values to the physics setters and queries and checks that they are refused with
 * a logged error while the simulation carries on. One parameterised test runs the same falling
 * ball scene for each BadCase: build the scene, start capturing the log, apply the bad value,
 * step, and then check the error, the ball's resting place and its unchanged mass and radius. A
 * separate test covers box and capsule sizes, which the ball scene does not use.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "platform/physics/PhysicsTestContext.h"

namespace platform::test {
namespace {

// NaN compares false with any number, so a plain check such as mass <= 0 lets it through; that is
// why it gets cases of its own beside zero and negative values.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct BadCase {
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // or underscores.
    const char* name;
    // Gets the whole context besides the ball, because some cases act on the world or add an
    // object of their own.
    std::function<void(PhysicsTestContext&, SceneObject& ball)> apply;
    const char* logged;  // part of the error message
};

class BadInput : public PhysicsTest, public ::testing::WithParamInterface<BadCase> {};

// Each bad value is refused with an error naming the object, and the world goes on: the ball
// still falls onto the ground and comes to rest at the right height.
TEST_P(BadInput, LoggedAndTheWorldStaysSound) {
    // The box is 1 high with its centre at -0.5, so its top is at y = 0 and a ball of radius 0.5
    // comes to rest at y = 0.5.
    StaticBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    SceneObject& ball = Ball("Ball", {0, 2, 0}, 0.5f);
    // Starts before the bad value is applied, as some setters report at once and not during a
    // step.
    LogCapture log;

    GetParam().apply(*this, ball);
    StepFixed(120);

    EXPECT_TRUE(log.HasError(GetParam().logged)) << (log.errors.empty() ? "no error" : log.errors[0]);
    const glm::vec3 p = Position(ball);
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    EXPECT_NEAR(p.y, 0.5f, 0.05f);
    // One contact means that the ball landed once and neither bounced clear nor left the world and
    // came back.
    EXPECT_EQ(Recorder(ball).contacts.size(), 1u);
    // Mass and radius still have the values from before the call, so a refused setter changes
    // nothing.
    EXPECT_EQ(Body(ball).Mass(), 1.0f);
    EXPECT_EQ(ball.GetComponent<SphereCollider>()->Radius(), 0.5f);
}

// The text looked for includes the value where it is a plain number. How NaN is printed differs
// between platforms, so the NaN mass case matches just the words in front of it.
INSTANTIATE_TEST_SUITE_P(
    Values, BadInput,
    ::testing::Values(
        BadCase{"ZeroMass", [](auto&, SceneObject& b) { b.GetComponent<Rigidbody>()->SetMass(0.0f); },
                "mass 0"},
        BadCase{"NegativeMass", [](auto&, SceneObject& b) { b.GetComponent<Rigidbody>()->SetMass(-3.0f); },
                "mass -3"},
        BadCase{"NaNMass", [](auto&, SceneObject& b) { b.GetComponent<Rigidbody>()->SetMass(kNaN); },
                "'Ball': mass"},
        BadCase{"NaNVelocity",
                [](auto&, SceneObject& b) {
                    b.GetComponent<Rigidbody>()->SetVelocity({kNaN, 0, 0});
                },
                "velocity"},
        BadCase{"InfiniteAngularVelocity",
                [](auto&, SceneObject& b) {
                    b.GetComponent<Rigidbody>()->SetAngularVelocity({0, kInf, 0});
                },
                "angular velocity"},
        BadCase{"NaNForce",
                [](auto&, SceneObject& b) {
                    b.GetComponent<Rigidbody>()->AddForce({0, kNaN, 0});
                },
                "force"},
        BadCase{"NaNImpulse",
                [](auto&, SceneObject& b) {
                    b.GetComponent<Rigidbody>()->AddForce({0, kNaN, 0}, ForceMode::Impulse);
                },
                "force"},
        BadCase{"ZeroRotation",
                [](auto&, SceneObject& b) {
                    // A quaternion of length zero cannot be normalised, so it stands for no
                    // rotation.
                    b.GetComponent<Rigidbody>()->SetNextRotation(glm::quat(0, 0, 0, 0));
                },
                "next rotation"},
        BadCase{"ZeroRadius",
                [](auto&, SceneObject& b) { b.GetComponent<SphereCollider>()->SetRadius(0.0f); }, "radius 0"},
        BadCase{"NegativeRadius",
                [](auto&, SceneObject& b) { b.GetComponent<SphereCollider>()->SetRadius(-1.0f); },
                "radius -1"},
        BadCase{"NaNCentre",
                [](auto&, SceneObject& b) {
                    b.GetComponent<Collider>()->SetCenter({kNaN, 0, 0});
                },
                "centre"},
        BadCase{"NaNGravity",
                [](PhysicsTestContext& t, SceneObject&) {
                    t.world.SetGravity({0, kNaN, 0});
                },
                "gravity"},
        BadCase{"NaNRay",
                [](PhysicsTestContext& t, SceneObject&) {
                    // A ray that is refused has to come back as no hit, in addition to the logged
                    // error.
                    EXPECT_FALSE(t.world.Raycast({kNaN, 0, 0}, {0, -1, 0}).has_value());
                },
                "Ray cast"},
        BadCase{"LayerOutOfRange",
                [](PhysicsTestContext& t, SceneObject&) { t.world.SetLayerCollision(0, 40, false); },
                "0..31"},
        BadCase{"NaNTransformOfAStaticCollider",
                [](PhysicsTestContext& t, SceneObject&) {
                    SceneObject& broken = t.StaticBox("Broken", {50, 0, 0}, {1, 1, 1});
                    // The step comes first so that the collider is already part of the world when
                    // its transform goes bad. At x = 50 it is well clear of the ground, which ends
                    // at x = 10, and of the ball.
                    t.StepFixed();
                    broken.GetTransform().SetPosition({kNaN, 0, 0});
                },
                "'Broken' has a transform that is not finite"}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

TEST(BadShapeSizes, RefusedWithTheOldSizeKept) {
    PhysicsTestContext t;
    LogCapture log;
    SceneObject& o = t.Object("Shapes", {0, 0, 0});
    BoxCollider& box = o.AddComponent<BoxCollider>();
    box.SetSize({2, 0, 2});
    box.SetSize({2, -1, 2});
    box.SetSize({kNaN, 1, 1});
    // One bad component refuses the whole vector: the first call does not leave x = 2 behind.
    EXPECT_EQ(box.Size(), glm::vec3(1.0f));
    CapsuleCollider& capsule = o.AddComponent<CapsuleCollider>();
    capsule.SetHeight(0.0f);
    capsule.SetRadius(kInf);
    // The axes end at 2, which is Z, so 3 names none and Y is kept.
    capsule.SetDirection(3);
    EXPECT_EQ(capsule.Height(), 2.0f);
    EXPECT_EQ(capsule.Radius(), 0.5f);
    EXPECT_EQ(capsule.Direction(), CapsuleCollider::Y);
    // Three refused box sizes and three refused capsule values, with one error for each call.
    EXPECT_EQ(log.errors.size(), 6u);
    EXPECT_TRUE(log.HasError("BoxCollider of 'Shapes'"));
    t.StepFixed();
    // The shapes kept their old sizes, so a ray from above still finds the object after a step.
    EXPECT_TRUE(t.world.Raycast({0, 5, 0}, {0, -1, 0}).has_value());
}

}  // namespace
}  // namespace platform::test
