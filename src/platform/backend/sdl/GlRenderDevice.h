#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/sdl/GlShader.h"
#include "platform/render/RenderDevice.h"

namespace platform {

struct FontAtlas;

// Draws draw lists with OpenGL 3.3 core: instanced primitives shaded flat by one directional
// light plus ambient, fogged toward the clear colour, then outlines around marked meshes, then
// the unlit alpha-blended triangles.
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
    void InitOutlines();
    void DrawMeshes(const DrawList& list);
    void DrawOutlines(const DrawList& list);
    void DrawOutlineShapes() const;
    void DrawUnlit(const DrawList& list);
    void UploadFont(const DrawList& list);
    void DrawUi(const DrawList& list);
    unsigned UiTexture(const FontAtlas* atlas);

    GlShader lit_;
    GlShader unlit_;
    GlShader ui_;
    GlShader outline_;
    std::array<unsigned, 6> meshVao_{};
    std::array<unsigned, 6> meshVbo_{};
    std::array<int, 6> meshVertexCount_{};
    unsigned instanceVbo_ = 0;
    std::array<unsigned, 6> outlineVao_{};
    std::array<unsigned, 6> extrusionVbo_{};
    std::array<unsigned, 6> outlineInstanceVbo_{};
    std::array<int, 6> outlineInstanceCount_{};
    bool hasStencil_ = false;  // without one an outline would cover its meshes: none is drawn
    unsigned unlitVao_ = 0;
    unsigned unlitVbo_ = 0;
    unsigned fontTexture_ = 0;
    int fontVersion_ = -1;
    unsigned uiVao_ = 0;
    unsigned uiVbo_ = 0;
    unsigned uiIbo_ = 0;
    unsigned whiteTexture_ = 0;
    struct AtlasTexture {
        unsigned texture = 0;
        std::uint64_t version = 0;
    };
    std::map<const FontAtlas*, AtlasTexture> uiTextures_;
    std::vector<float> instances_;
};

}  // namespace platform
