/*
 * Checks that finished impact effects are reused when they can be and cloned again when they
 * cannot. The two prototypes differ only in their stop action: Spark switches itself off and stays
 * available, while Flare removes itself. Both are played through the engine-wide ImpactEffects,
 * and frames are run until the burst is over.
 */
#include <gtest/gtest.h>

#include <memory>

#include "combat/ImpactEffects.h"
#include "platform/content/AssetDatabase.h"
#include "platform/content/Prototype.h"
#include "platform/core/Transform.h"
#include "support/EngineFixture.h"
#include "support/TempContent.h"

namespace {

// A burst that plays for a tenth of a second and then switches its object off, or removes it.
std::string Effect(const char* stopAction) {
    // The stop action is spliced between the quotes that close the first raw string and open the
    // second, so it must be a plain word. With no continuous rate, the four particles of the burst
    // are all there is.
    return std::string(R"({"type": "Prototype", "root": {"name": "Spark", "components": [
        {"type": "ParticleSystem", "looping": false, "duration": 0.1, "startLifetime": 0.1,
         "rateOverTime": 0, "bursts": [{"time": 0, "count": 4}], "stopAction": ")") +
           stopAction + R"("}]}})";
}

class ImpactEffectsTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        content.Write("prototypes/Spark.json", Effect("Disable"));
        content.Write("prototypes/Flare.json", Effect("Destroy"));
        assets = platform::AssetDatabase::Load(content.Root());
        // A failure here skips the test body, so Get does not run against content that failed to
        // load.
        ASSERT_TRUE(assets->Ok()) << assets->Errors().front().ToString();
    }

    const platform::Prototype& Get(const char* name) const {
        // Names are given without the .json ending and must exist, because the result is
        // dereferenced unchecked.
        return *assets->Get<platform::Prototype>(std::string("prototypes/") + name);
    }

    testsupport::TempContent content;
    std::unique_ptr<platform::AssetDatabase> assets;
};

TEST_F(ImpactEffectsTest, AFinishedEffectIsPlayedAgainWhereTheNextHitIs) {
    auto& effects = engine().Global<railguard::ImpactEffects>();
    const glm::quat facing(1.0f, 0.0f, 0.0f, 0.0f);
    platform::SceneObject& first = effects.Play(Get("Spark"), {1, 0, 0}, facing);
    platform::SceneObject& second = effects.Play(Get("Spark"), {2, 0, 0}, facing);
    EXPECT_NE(&first, &second) << "one still playing is never taken";
    EXPECT_TRUE(first.ActiveSelf());
    // At 60 frames a second this is half a second, well past the 0.1 s burst and its 0.1 s
    // particles.
    Frames(30);
    ASSERT_FALSE(first.ActiveSelf()) << "it switched itself off when done";
    platform::SceneObject& third = effects.Play(Get("Spark"), {5, 0, 3}, facing);
    // Both earlier effects are finished by now, so either may be taken.
    EXPECT_TRUE(&third == &first || &third == &second);
    EXPECT_TRUE(third.ActiveSelf());
    EXPECT_EQ(third.GetTransform().Position(), glm::vec3(5, 0, 3));
}

TEST_F(ImpactEffectsTest, AnEffectThatRemovesItselfIsClonedAnew) {
    auto& effects = engine().Global<railguard::ImpactEffects>();
    const glm::quat facing(1.0f, 0.0f, 0.0f, 0.0f);
    // The result is not kept, because the object removes itself and a reference to it would
    // dangle.
    effects.Play(Get("Flare"), {1, 0, 0}, facing);
    Frames(30);
    platform::SceneObject& again = effects.Play(Get("Flare"), {2, 0, 0}, facing);
    EXPECT_TRUE(again.ActiveSelf());
    EXPECT_EQ(again.GetTransform().Position(), glm::vec3(2, 0, 0));
}

}  // namespace
