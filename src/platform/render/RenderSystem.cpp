/*
 * Turns the engine's state into a draw list and hands it to the device. Build copies the screen
 * and scene settings, lets the overlays add themselves in screen space, then, if there is a main
 * camera, sets view and light and lets the opaque and blended renderers submit. Renderers come
 * from the registry they join while switched on, so the scene is not walked. Loading the font is
 * tried at most once, when something first asks for it.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/text/Font.h"
#include "platform/text/FontLibrary.h"

namespace platform {

RenderSystem::RenderSystem(Engine& engine) : engine_(engine) {
    engine_.AddSystem(*this, SystemOrder::Render);
}

RenderSystem::~RenderSystem() {
    engine_.RemoveSystem(*this);
}

void RenderSystem::Render() {
    if (!device_) {
        return;
    }
    Build(list_);
    device_->Draw(list_);
}

void RenderSystem::Build(DrawList& list) {
    // The member list is reused from frame to frame, so the last one's content must go first.
    list.Clear();
    const ScreenState& screen = engine_.Global<ScreenState>();
    const RenderSettings& settings = engine_.Global<RenderSettings>();
    const RenderRegistry& registry = engine_.Global<RenderRegistry>();
    list.viewportWidth = screen.width;
    list.viewportHeight = screen.height;
    list.ambientColor = settings.ambientColor;
    list.fog = settings.fog;
    list.fogColor = settings.fogColor;
    list.fogStart = settings.fogStart;
    list.fogEnd = settings.fogEnd;
    list.clearColor = settings.fogColor;

    if (screen.IsEmpty()) {
        return;
    }
    const glm::vec2 pixels(static_cast<float>(screen.width), static_cast<float>(screen.height));
    auto font = [this] { return Font(); };

    // Overlays are drawn whether or not a camera sees the scene.
    overlays_.clear();
    registry.overlays.ForEach([this](Renderer& r) { overlays_.push_back(&r); });
    // Stable, so overlays of equal order stay as they were switched on: with orders 1, 0, 0 the
    // second is submitted first, then the third, then the first.
    std::stable_sort(overlays_.begin(), overlays_.end(), [](const Renderer* a, const Renderer* b) {
        return a->SortingOrder() < b->SortingOrder();
    });
    RenderFrame screenFrame(list, pixels, {}, font_.SolidUv(), font);
    for (Renderer* overlay : overlays_) {
        overlay->Submit(screenFrame);
    }

    Camera* camera = Camera::Main(engine_);
    if (!camera) {
        return;
    }
    list.hasCamera = true;
    list.view = camera->ViewMatrix();
    list.projection = camera->ProjectionMatrix(screen.Aspect());
    const Transform& eye = camera->GetTransform();
    list.cameraPosition = eye.Position();
    // Replaces the fog colour set above, which stays when there is no camera.
    list.clearColor = camera->clearColor;

    if (!registry.lights.items.empty()) {
        // Only the light at the front of the list counts, the one switched on earliest.
        const Light& light = *registry.lights.items.front();
        list.lightDirection = light.GetTransform().Forward();
        list.lightColor = light.color * light.intensity;
    } else {
        list.lightColor = Color(0.0f);
    }

    RenderFrame frame(list, pixels, {list.cameraPosition, eye.Right(), eye.Up()}, font_.SolidUv(), font);
    list.meshes.reserve(registry.opaque.Size());
    registry.opaque.ForEach([&frame](Renderer& r) { r.Submit(frame); });
    // After the opaque ones, and in the order they were switched on, as blending makes the order
    // visible.
    registry.blended.ForEach([&frame](Renderer& r) { r.Submit(frame); });
    list.font = &font_;
}

const GlyphAtlas* RenderSystem::Font() {
    if (!fontTried_) {
        // Set before the attempt, so a missing font is not looked up again each frame.
        fontTried_ = true;
        // The library logs a missing font itself; 3D text is then left out.
        if (platform::Font* font = engine_.Global<FontLibrary>().Get("default")) {
            font_.Build(*font);
        }
    }
    return font_.HasGlyphs() ? &font_ : nullptr;
}

}  // namespace platform
