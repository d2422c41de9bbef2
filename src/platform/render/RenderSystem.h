#pragma once

#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/render/DrawList.h"
#include "platform/render/GlyphAtlas.h"

namespace platform {

class Engine;
class RenderDevice;
class Renderer;

// Joins the frame at its render point: gathers the switched-on cameras, lights and renderers
// into a DrawList and hands it to the render device. Without a device nothing is gathered.
// Engine-scoped (Engine::Global<RenderSystem>()); it adds itself to the frame when made.
class RenderSystem final : public EngineSystem {
public:
    explicit RenderSystem(Engine& engine);
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // Not owned; none detaches.
    void SetDevice(RenderDevice* device) { device_ = device; }
    RenderDevice* Device() const { return device_; }

    // Fills `list` with what the scene shows now.
    void Build(DrawList& list);
    const DrawList& LastList() const { return list_; }

    void Render() override;

private:
    const GlyphAtlas* Font();

    Engine& engine_;
    RenderDevice* device_ = nullptr;
    DrawList list_;
    GlyphAtlas font_;
    bool fontTried_ = false;
    std::vector<Renderer*> overlays_;  // reused each frame to sort them
};

}  // namespace platform
