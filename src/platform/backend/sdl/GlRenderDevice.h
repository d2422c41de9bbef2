#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/sdl/GlShader.h"
#include "platform/render/RenderDevice.h"

namespace platform {

// Draws draw lists with OpenGL 3.3 core: instanced primitives shaded flat by one directional
// light plus ambient, fogged toward the clear colour, then the unlit alpha-blended triangles.
// Needs the window's context to be current for its whole life.
class GlRenderDevice final : public RenderDevice {
public:
    // None, with `error` set, when the shaders do not build.
    static std::unique_ptr<GlRenderDevice> Create(std::string& error);
    ~GlRenderDevice() override;
    GlRenderDevice(const GlRenderDevice&) = delete;
    GlRenderDevice& operator=(const GlRenderDevice&) = delete;

    void Draw(const DrawList& list) override;

    // The last drawn frame as RGBA rows from the top; empty for an empty viewport.
    std::vector<std::uint8_t> ReadPixels(int width, int height) const;

private:
    GlRenderDevice() = default;
    bool Init(std::string& error);
    void DrawMeshes(const DrawList& list);
    void DrawUnlit(const DrawList& list);
    void UploadFont(const DrawList& list);

    GlShader lit_;
    GlShader unlit_;
    std::array<unsigned, 6> meshVao_{};
    std::array<unsigned, 6> meshVbo_{};
    std::array<int, 6> meshVertexCount_{};
    unsigned instanceVbo_ = 0;
    unsigned unlitVao_ = 0;
    unsigned unlitVbo_ = 0;
    unsigned fontTexture_ = 0;
    int fontVersion_ = -1;
    std::vector<float> instances_;
};

}  // namespace platform
