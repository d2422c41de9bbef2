#pragma once

#include <cstddef>

#include "platform/render/RenderDevice.h"

namespace platform {

// The render device of the headless back-end: draws nothing, and keeps what the last frame
// would have drawn so tests and benchmarks can look at it.
class HeadlessRenderDevice final : public RenderDevice {
public:
    void Draw(const DrawList& list) override;

    long long Frames() const { return frames_; }
    std::size_t LastMeshCount() const { return meshes_; }
    std::size_t LastUnlitVertexCount() const { return unlitVertices_; }
    // Outlined meshes, one per mesh an outline goes around.
    std::size_t LastOutlineCount() const { return outlines_; }
    bool LastHadCamera() const { return hadCamera_; }

private:
    long long frames_ = 0;
    std::size_t meshes_ = 0;
    std::size_t unlitVertices_ = 0;
    std::size_t outlines_ = 0;
    bool hadCamera_ = false;
};

}  // namespace platform
