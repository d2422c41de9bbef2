#pragma once

#include <cstddef>

#include "platform/core/Component.h"

namespace platform {

class RenderFrame;

// Where a renderer's geometry goes in a frame. Opaque geometry is drawn in any order (the
// depth buffer sorts it); blended geometry in the order its renderers were switched on;
// overlays last, over everything, in increasing SortingOrder.
enum class RenderQueue { Opaque, Blended, Overlay };

// Base of everything the render system draws. A renderer is in its engine's render registry
// while it is active and enabled, and adds its geometry to each frame in Submit, so a new kind
// of renderer is a new subclass and needs nothing else. A kind that overrides OnEnable or
// OnDisable calls these.
class Renderer : public Behaviour {
public:
    explicit Renderer(RenderQueue queue) : queue_(queue) {}

    RenderQueue Queue() const { return queue_; }
    // Only overlays are sorted by it.
    virtual int SortingOrder() const { return 0; }
    // Adds this renderer's geometry to the frame's draw list. It must not switch renderers on
    // or off: the registry is being walked.
    virtual void Submit(RenderFrame& frame) = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct RenderRegistry;
    static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

    RenderQueue queue_;
    std::size_t registrySlot_ = kNoSlot;  // its place in the registry's list while registered
};

}  // namespace platform
