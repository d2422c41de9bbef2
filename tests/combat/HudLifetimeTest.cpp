#include <gtest/gtest.h>

#include <memory>

#include "combat/HUD_HP.h"
#include "data/ValueData.h"
#include "platform/core/Transform.h"
#include "support/EngineFixture.h"

namespace {

using HudLifetimeTest = testsupport::EngineFixture;

// Hidden stock and pooled objects carry health bars that were set up but never activated, so
// their OnDestroy never runs; the shared health they watched must not call them afterwards.
TEST_F(HudLifetimeTest, ABarNeverActivatedAndThenDestroyedIsNotCalledByItsHealth) {
    auto& stock = Make("Stock");
    stock.SetActive(false);
    auto& hud = stock.AddComponent<railguard::HUD_HP>();
    auto& barObject = Make("Bar", &stock);
    hud.bar = &barObject.AddComponent<platform::MeshRenderer>();
    hud.label = &Make("Label", &stock).AddComponent<platform::TextMesh>();
    auto health = std::make_shared<railguard::ValueData>(100.0f, 100.0f);
    hud.Init(health);
    ASSERT_EQ(health->OnChange.SubscriberCount(), 1u);

    engine().Destroy(stock);
    Step();  // the bar's memory is released at the end of this frame
    EXPECT_EQ(health->OnChange.SubscriberCount(), 0u);
    health->SetCurrentValue(40.0f);
    Frames(15);
    EXPECT_FLOAT_EQ(health->CurrentValue(), 40.0f);
}

}  // namespace
