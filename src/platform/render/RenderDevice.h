#pragma once

namespace platform {

struct DrawList;

// Where a frame's draw list goes: a GPU back-end draws it, the headless one only counts it.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    virtual void Draw(const DrawList& list) = 0;
};

}  // namespace platform
