/*
 * Checks when a casing comes out, how fast and in which direction, and that it is pooled
 * afterwards. SetUp builds a port with a source and a casing prototype; Extract waits for the
 * delay, while ExtractSleeve gives a casing at once. The tests find casings among the engine's
 * root objects and step one frame before measuring, because the force shows up as a velocity only
 * after a physics step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include <glm/geometric.hpp>

#include "combat/ProjectileTestContent.h"
#include "combat/Sleeve.h"
#include "combat/SleeveExtractor.h"
#include "platform/core/Math3D.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/EngineFixture.h"

using railguard::Sleeve;
using railguard::SleeveExtractor;

namespace {

// An ejection port whose source looks along world +x; one frame is one physics step, and the
// casing's body has mass 1 and no gravity, so a force F leaves it at speed F × step.
class SleeveExtractorTest : public testsupport::EngineFixture {
protected:
    static constexpr float kTick = 0.02f;

    void SetUp() override {
        engine().Global<platform::PhysicsWorld>();
        platform::SceneObject& port = Make("Port");
        port.GetTransform().SetPosition({0, 2, 0});
        extractor = &port.AddComponent<SleeveExtractor>();
        platform::SceneObject& source = Make("Source", &port);
        // With the port at (0, 2, 0) and unturned, this puts the source at (0, 2, 0.5) in the
        // world, where the first test expects the casing.
        source.GetTransform().SetLocalPosition({0, 0, 0.5f});
        source.GetTransform().SetRotation(platform::Math3D::LookRotation({1, 0, 0}));
        extractor->source = &source.GetTransform();
        extractor->sleeve = {"prototypes/Casing",
                             content.Assets().Get<platform::Prototype>("prototypes/Casing")};
        extractor->delay = 0.1f;
        extractor->scatterDistance = 1.0f;
        Step(kTick);
    }

    // The casings out now.
    std::vector<Sleeve*> Casings() {
        std::vector<Sleeve*> out;
        // Only active root objects count, so a casing that went back to the pool is no longer
        // found.
        for (platform::SceneObject* root : engine().Roots()) {
            if (Sleeve* s = root->GetComponent<Sleeve>(); s && root->ActiveSelf()) {
                out.push_back(s);
            }
        }
        return out;
    }

    combattest::ProjectileTestContent content;
    SleeveExtractor* extractor = nullptr;
};

TEST_F(SleeveExtractorTest, EjectsAfterItsDelayAlongTheSourceAndRecyclesAfterTheLifetime) {
    // Equal ends leave one possible force, so the speed is known: 5 × 0.02 = 0.1.
    extractor->force = {5, 5};
    extractor->Extract();
    // Four frames are 0.08 s, short of the 0.1 s delay. The loop below allows three more, so
    // rounding in the summed time cannot decide the result.
    Frames(4, kTick);
    EXPECT_TRUE(Casings().empty()) << "not before the delay";
    for (int i = 0; i < 3 && Casings().empty(); ++i) {
        Step(kTick);
    }
    ASSERT_EQ(Casings().size(), 1u) << "out once the delay has passed";
    Sleeve& casing = *Casings().front();
    EXPECT_LT(glm::distance(casing.GetTransform().Position(), glm::vec3(0, 2, 0.5f)), 1e-4f);
    Step(kTick);
    const glm::vec3 velocity = casing.RigidBody()->Velocity();
    EXPECT_NEAR(velocity.x, 5.0f * kTick, 1e-4f) << "a plain force along the source, unscattered";
    EXPECT_NEAR(glm::length(velocity), 5.0f * kTick, 1e-4f);

    Frames(25, kTick);
    EXPECT_TRUE(Casings().empty()) << "returned after its lifetime";
    EXPECT_EQ(extractor->SleevePool()->CountInactive(), 1);
    extractor->Extract();
    Frames(6, kTick);
    ASSERT_EQ(Casings().size(), 1u);
    EXPECT_EQ(Casings().front(), &casing) << "re-used, not made anew";
    EXPECT_LT(casing.CurrentLifeTime(), 0.1f);
    EXPECT_EQ(extractor->SleevePool()->CountAll(), 1);
}

TEST_F(SleeveExtractorTest, ForceIsAWholeNumberBelowTheMaximum) {
    struct Case {
        railguard::Range force;
        std::set<int> allowed;
    };
    // The upper end is left out, except when both ends are equal. If 3 and 4 are equally likely,
    // 30 draws miss one of them about twice in a billion runs.
    const Case cases[] = {{{3, 5}, {3, 4}}, {{4, 4}, {4}}};
    for (const Case& c : cases) {
        extractor->force = c.force;
        std::set<int> seen;
        for (int i = 0; i < 30; ++i) {
            extractor->ExtractSleeve();
            Sleeve& casing = *Casings().back();
            Step(kTick);
            // Dividing by the step undoes force × step, so 0.06 / 0.02 gives 3; rounding removes
            // the float error.
            seen.insert(static_cast<int>(std::lround(glm::length(casing.RigidBody()->Velocity()) / kTick)));
            casing.Destroy();
        }
        EXPECT_EQ(seen, c.allowed) << c.force.min << ".." << c.force.max;
    }
}

TEST_F(SleeveExtractorTest, ScatterStaysWithinTheSquare) {
    extractor->force = {10, 10};
    extractor->scatterRadius = 0.5f;
    // Half a unit aside at distance 1 is about 26.6 degrees. The bound below, times √2, is about
    // 37.6, a little wider than the square's true corner at about 35.3.
    const float limit = std::atan(0.5f) * 57.29578f;
    for (int i = 0; i < 20; ++i) {
        extractor->ExtractSleeve();
        Sleeve& casing = *Casings().back();
        Step(kTick);
        const glm::vec3 direction = glm::normalize(casing.RigidBody()->Velocity());
        // Rounding can leave the x of a unit vector just above 1, for which acos gives NaN; the
        // clamp prevents that.
        const float angle = std::acos(std::clamp(direction.x, -1.0f, 1.0f)) * 57.29578f;
        EXPECT_LE(angle, limit * std::sqrt(2.0f) + 1e-2f);
        casing.Destroy();
    }
}

}  // namespace
