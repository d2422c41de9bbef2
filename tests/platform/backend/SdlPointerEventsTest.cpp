#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include <SDL.h>
#include <glm/trigonometric.hpp>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "platform/backend/sdl/SdlEventPump.h"
#include "platform/backend/sdl/SdlWindow.h"
#include "platform/core/Transform.h"
#include "platform/input/IPointerClickHandler.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsPointerRaycaster.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiPointerRaycaster.h"
#include "support/EngineFixture.h"

namespace {

using namespace platform;

// Counts the clicks that reach a 3D object: what a unit picked by a tap is.
class ClickCounter final : public Behaviour, public IPointerClickHandler {
public:
    int clicks = 0;
    void OnPointerClick(const PointerEventData&) override { ++clicks; }
};

// From raw SDL events to the widgets' and colliders' handlers, the way the game window wires
// them: a real window on SDL's offscreen driver, the real pump, input, dispatcher and the UI
// and physics raycasters. The left quarter of the window is a button, the next a toggle, and
// the right half looks at a box collider ten units ahead.
class SdlPointerEventsTest : public testsupport::EngineFixture {
protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 200;

    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
#if defined(__SANITIZE_ADDRESS__)
        // The GL driver keeps a few allocations to the end of the process on its own.
        __lsan_disable();
#endif
        std::string error;
        window = SdlWindow::Open({"pointer test", kWidth, kHeight, false}, error);
        ASSERT_TRUE(window) << error;
        pump = std::make_unique<SdlEventPump>(engine(), *window);
        engine().Global<UiPointerRaycaster>();
        engine().Global<PhysicsPointerRaycaster>();
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // the window's own start-up events

        auto& canvas = Make("Canvas");
        canvas.AddComponent<Canvas>();
        button = &Widget(canvas, "Button", 0.0f).AddComponent<Button>();
        button->onClick.Subscribe([this] { ++buttonClicks; });
        toggle = &Widget(canvas, "Toggle", 0.25f).AddComponent<Toggle>();
        toggle->SetIsOnWithoutNotify(true);

        const Camera& camera = Make("Camera").AddComponent<Camera>();  // at the origin looking along +z
        auto& box = Make("Box");
        box.GetTransform().SetPosition({HalfWidthAt(camera, 10.0f) / 2.0f, 0.0f, 10.0f});
        box.AddComponent<BoxCollider>().SetSize({2.0f, 2.0f, 2.0f});
        collider = &box.AddComponent<ClickCounter>();
        Step();
    }
    void TearDown() override {
        pump.reset();
        window.reset();
#if defined(__SANITIZE_ADDRESS__)
        __lsan_enable();
#endif
    }

    // A full-height image over a quarter of the window from `left` (0..1 of the width).
    SceneObject& Widget(SceneObject& canvas, const std::string& name, float left) {
        auto& object = Make(name, &canvas);
        auto& rect = object.AddComponent<RectTransform>();
        rect.anchorMin = {left, 0.0f};
        rect.anchorMax = {left + 0.25f, 1.0f};
        rect.sizeDelta = {0.0f, 0.0f};
        object.AddComponent<Image>();
        return object;
    }
    // Half the width the camera sees at a distance, for the window's aspect.
    static float HalfWidthAt(const Camera& camera, float distance) {
        const float halfHeight = distance * std::tan(glm::radians(camera.fieldOfView / 2.0f));
        return halfHeight * static_cast<float>(kWidth) / static_cast<float>(kHeight);
    }

    // A press and release at a point (0..1 of the window from the top left) arriving together,
    // as a quick click does, then the two frames that turn them into a click.
    void Tap(bool finger, glm::vec2 at) {
        if (finger) {
            PushFinger(SDL_FINGERDOWN, at);
            PushFinger(SDL_FINGERUP, at);
        } else {
            const int x = static_cast<int>(at.x * kWidth);
            const int y = static_cast<int>(at.y * kHeight);
            SDL_Event motion{};
            motion.type = SDL_MOUSEMOTION;
            motion.motion.windowID = window->WindowId();
            motion.motion.x = x;
            motion.motion.y = y;
            SDL_PushEvent(&motion);
            PushButton(SDL_MOUSEBUTTONDOWN, x, y);
            PushButton(SDL_MOUSEBUTTONUP, x, y);
        }
        for (int frame = 0; frame < 2; ++frame) {
            ASSERT_TRUE(pump->Pump());
            Step();
        }
    }
    void PushButton(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = window->WindowId();
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    void PushFinger(Uint32 type, glm::vec2 at) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = 4;
        e.tfinger.x = at.x;
        e.tfinger.y = at.y;
        e.tfinger.windowID = window->WindowId();
        SDL_PushEvent(&e);
    }

    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<SdlEventPump> pump;
    Button* button = nullptr;
    Toggle* toggle = nullptr;
    ClickCounter* collider = nullptr;
    int buttonClicks = 0;
};

TEST_F(SdlPointerEventsTest, MouseClicksAndTapsReachTheButtonTheToggleAndTheColliderUnderThem) {
    struct Case {
        const char* what;
        bool finger;
        glm::vec2 at;
        int buttonClicks, toggleFlips, colliderClicks;
    };
    const Case cases[] = {
        {"mouse on the button", false, {0.125f, 0.5f}, 1, 0, 0},
        {"finger on the button", true, {0.125f, 0.5f}, 1, 0, 0},
        {"mouse on the toggle", false, {0.375f, 0.5f}, 0, 1, 0},
        {"finger on the toggle", true, {0.375f, 0.5f}, 0, 1, 0},
        {"mouse on the collider", false, {0.75f, 0.5f}, 0, 0, 1},
        {"finger on the collider", true, {0.75f, 0.5f}, 0, 0, 1},
        {"mouse on the empty sky", false, {0.75f, 0.05f}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int buttonBefore = buttonClicks;
        const bool toggleBefore = toggle->IsOn();
        const int colliderBefore = collider->clicks;
        Tap(c.finger, c.at);
        EXPECT_EQ(buttonClicks - buttonBefore, c.buttonClicks);
        EXPECT_EQ(toggle->IsOn() != toggleBefore ? 1 : 0, c.toggleFlips);
        EXPECT_EQ(collider->clicks - colliderBefore, c.colliderClicks);
    }
}

TEST_F(SdlPointerEventsTest, AButtonHeldDownShowsPressedUntilTheMouseLetsGo) {
    const int x = kWidth / 8;
    const int y = kHeight / 2;
    PushButton(SDL_MOUSEBUTTONDOWN, x, y);
    ASSERT_TRUE(pump->Pump());
    Step();
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(buttonClicks, 0) << "a click waits for the release";
    PushButton(SDL_MOUSEBUTTONUP, x, y);
    ASSERT_TRUE(pump->Pump());
    Step();
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(buttonClicks, 1);
}

TEST_F(SdlPointerEventsTest, TwoClicksThatArriveInOneFrameCountTwice) {
    // A double click on a slow frame: both presses and releases are read by one pump.
    for (int click = 0; click < 2; ++click) {
        PushButton(SDL_MOUSEBUTTONDOWN, kWidth / 8, kHeight / 2);
        PushButton(SDL_MOUSEBUTTONUP, kWidth / 8, kHeight / 2);
    }
    for (int frame = 0; frame < 5; ++frame) {
        ASSERT_TRUE(pump->Pump());
        Step();
    }
    EXPECT_EQ(buttonClicks, 2);
}

}  // namespace
