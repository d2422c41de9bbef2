/*
 * Draws a DrawList with OpenGL 3.3 in a fixed order: opaque meshes, outlines, blended scene
 * triangles, then the screen overlay. Init builds the shaders, vertex layouts and textures once;
 * each frame then refills the streaming buffers and issues the draws. Meshes and outlines are
 * grouped by primitive type and drawn instanced, both using instances_ as scratch space. The
 * passes share GL state: each sets what it needs, but some settings are left for the next pass or
 * frame, so reordering them needs care. All methods need the GL context to be current.
 */
#include "platform/backend/sdl/GlRenderDevice.h"

#include <algorithm>
#include <cstddef>

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/Log.h"
#include "platform/render/DrawList.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/OutlineHull.h"
#include "platform/text/Font.h"

namespace platform {
namespace {

// Primitive types are walked by number from 0 to 5, so their enum values must stay within that
// range.
constexpr int kPrimitiveCount = 6;
// That is 29 floats, or 116 bytes, per instance. The sizes table in Init and the order of
// insertion in DrawMeshes must both match it.
constexpr int kInstanceFloats = 16 + 4 + 4 + 4 + 1;  // model, colours, texture scale and offset, shader kind
// That is 21 floats, or 84 bytes; InitOutlines and DrawOutlines must agree on it in the same way.
constexpr int kOutlineFloats = 16 + 4 + 1;           // model, colour, width
// Outline widths are pixels on a screen this many pixels high.
constexpr float kOutlineReferenceHeight = 720.0f;
constexpr int kFontMipLevels = 3;  // the last level is an eighth of the rasterised glyphs

// The shader kind arrives as a float and is compared at half steps. Kind 1 blends from the second
// colour at the mesh's lowest point to the main colour at its highest. The stripe coordinate runs
// along the mesh's own z, scaled by the texture's y and shifted by its w; the fragment shader uses
// it for kinds above 2.5. The small minimums keep a mesh with no extent from dividing by zero.
const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 iModel0;
layout(location = 2) in vec4 iModel1;
layout(location = 3) in vec4 iModel2;
layout(location = 4) in vec4 iModel3;
layout(location = 5) in vec4 iColor;
layout(location = 6) in vec4 iSecondColor;
layout(location = 7) in vec4 iTexture;
layout(location = 8) in float iKind;
uniform mat4 uViewProjection;
uniform vec2 uHeightRange;
uniform vec2 uDepthRange;
out vec3 vWorld;
out vec4 vColor;
out float vStripe;
flat out vec4 vSecondColor;
flat out float vKind;
void main() {
    vec4 world = mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0);
    float t = clamp((aPosition.y - uHeightRange.x) / max(uHeightRange.y - uHeightRange.x, 1e-5), 0.0, 1.0);
    vColor = iKind > 0.5 && iKind < 1.5 ? mix(iSecondColor, iColor, t) : iColor;
    float v = (aPosition.z - uDepthRange.x) / max(uDepthRange.y - uDepthRange.x, 1e-5);
    vStripe = v * iTexture.y + iTexture.w;
    vSecondColor = iSecondColor;
    vKind = iKind;
    vWorld = world.xyz;
    gl_Position = uViewProjection * world;
}
)";

const char* kLitFragment = R"(#version 330 core
in vec3 vWorld;
in vec4 vColor;
in float vStripe;
flat in vec4 vSecondColor;
flat in float vKind;
uniform vec3 uCameraPosition;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform float uFog;
out vec4 fragColor;
void main() {
    // One normal per face from the screen-space slope of the surface: flat shading for free.
    vec3 normal = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
    vec3 toEye = uCameraPosition - vWorld;
    if (dot(normal, toEye) < 0.0) normal = -normal;
    vec3 color = vColor.rgb;
    if (vKind > 2.5 && fract(vStripe) >= 0.5) color = vSecondColor.rgb;
    if (abs(vKind - 2.0) > 0.5) {  // all but unlit
        float diffuse = max(dot(normal, -uLightDirection), 0.0);
        color *= uAmbient + uLightColor * diffuse;
    }
    float fog = uFog * clamp((length(toEye) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1e-3), 0.0, 1.0);
    fragColor = vec4(mix(color, uFogColor, fog), 1.0);
}
)";

// Positions are already in world space, so there is no model matrix, and the same position serves
// the fog distance.
const char* kUnlitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec4 vColor;
out vec2 vUv;
void main() {
    vWorld = aPosition;
    vColor = aColor;
    vUv = aUv;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The atlas has a single channel, read as coverage and multiplied into the vertex alpha. Nearly
// transparent pixels are dropped. Fog changes the colour but not the alpha, so a distant label
// keeps its shape.
const char* kUnlitFragment = R"(#version 330 core
in vec3 vWorld;
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uAtlas;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform float uFog;
out vec4 fragColor;
void main() {
    float alpha = vColor.a * texture(uAtlas, vUv).r;
    if (alpha < 0.004) discard;
    float fog = uFog * clamp((length(uCameraPosition - vWorld) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1e-3), 0.0, 1.0);
    fragColor = vec4(mix(vColor.rgb, uFogColor, fog), alpha);
}
)";

// Maps pixels to clip space with the origin at the bottom left and y going up: on a 1280 by 720
// screen, (640, 180) becomes (0, -0.5).
const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Shapes without an atlas go through this shader too: the white texture reads as 1 and leaves
// their alpha alone.
const char* kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
    fragColor = vec4(vColor.rgb, vColor.a * texture(uAtlas, vUv).r);
}
)";

// The shell an outline is drawn from: each corner pushed out along its extrusion, by a
// distance that makes `width` the same share of the screen at any depth.
const char* kOutlineVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aExtrusion;
layout(location = 2) in vec4 iModel0;
layout(location = 3) in vec4 iModel1;
layout(location = 4) in vec4 iModel2;
layout(location = 5) in vec4 iModel3;
layout(location = 6) in vec4 iColor;
layout(location = 7) in float iWidth;
uniform mat4 uViewProjection;
uniform float uWorldPerWidth;
out vec4 vColor;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    float depth = max((uViewProjection * world).w, 0.0);
    // Along the object's own axes without their scale, so a stretched box still stands off
    // every face by the same distance.
    mat3 axes = mat3(model[0].xyz / max(length(model[0].xyz), 1e-6),
                     model[1].xyz / max(length(model[1].xyz), 1e-6),
                     model[2].xyz / max(length(model[2].xyz), 1e-6));
    world.xyz += axes * aExtrusion * (iWidth * uWorldPerWidth * depth);
    vColor = iColor;
    gl_Position = uViewProjection * world;
}
)";

// In the first outline pass the colour mask throws this output away and just the stencil is
// written.
const char* kOutlineFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

// The shader must already be in use, since glUniform calls act on the current program. Fog is
// switched by a factor of 0 or 1, so one program serves both cases.
void SetCommonUniforms(const GlShader& shader, const DrawList& list) {
    const glm::mat4 viewProjection = list.projection * list.view;
    glUniformMatrix4fv(shader.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(shader.Uniform("uCameraPosition"), 1, glm::value_ptr(list.cameraPosition));
    glUniform3fv(shader.Uniform("uFogColor"), 1, glm::value_ptr(list.fogColor));
    glUniform2f(shader.Uniform("uFogRange"), list.fogStart, list.fogEnd);
    glUniform1f(shader.Uniform("uFog"), list.fog ? 1.0f : 0.0f);
}

}  // namespace

// The unique_ptr owns the device before Init runs, so a failure part way still goes through the
// destructor.
std::unique_ptr<GlRenderDevice> GlRenderDevice::Create(std::string& error) {
    std::unique_ptr<GlRenderDevice> device(new GlRenderDevice());
    if (!device->Init(error)) {
        return nullptr;
    }
    return device;
}

// The programs are built one after another and the first failure ends Init, before any buffer or
// texture is made.
bool GlRenderDevice::Init(std::string& error) {
    if (!lit_.Build(kLitVertex, kLitFragment, error) || !unlit_.Build(kUnlitVertex, kUnlitFragment, error) ||
        !ui_.Build(kUiVertex, kUiFragment, error) ||
        !outline_.Build(kOutlineVertex, kOutlineFragment, error)) {
        return false;
    }
    // One instance buffer serves all the mesh primitives; DrawMeshes refills it before each draw.
    glGenBuffers(1, &instanceVbo_);
    glGenVertexArrays(kPrimitiveCount, meshVao_.data());
    glGenBuffers(kPrimitiveCount, meshVbo_.data());
    for (int i = 0; i < kPrimitiveCount; ++i) {
        const PrimitiveMesh& mesh = PrimitiveMesh::Get(static_cast<PrimitiveType>(i));
        const auto index = static_cast<std::size_t>(i);
        meshVertexCount_[index] = static_cast<int>(mesh.positions.size());
        glBindVertexArray(meshVao_[index]);
        glBindBuffer(GL_ARRAY_BUFFER, meshVbo_[index]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.positions.size() * sizeof(glm::vec3)),
                     mesh.positions.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(glm::vec3), nullptr);
        // A vertex array remembers the buffer that was bound when each attribute pointer was set.
        // The binding must therefore change here, or the instance attributes would read the mesh's
        // positions.
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
        const GLsizei stride = kInstanceFloats * sizeof(float);
        const int sizes[] = {4, 4, 4, 4, 4, 4, 4, 1};
        std::size_t offset = 0;
        // Locations 1 to 8 follow the per-vertex position at 0. The offsets grow by the sizes
        // before them: 0, 4, 8 and so on, up to 28 floats for the shader kind. A divisor of 1
        // moves an attribute on once per instance instead of once per vertex.
        for (GLuint a = 0; a < 8; ++a) {
            glEnableVertexAttribArray(a + 1);
            glVertexAttribPointer(a + 1, sizes[a], GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(offset * sizeof(float)));
            glVertexAttribDivisor(a + 1, 1);
            offset += static_cast<std::size_t>(sizes[a]);
        }
    }
    // Comes after the loop because the outline vertex arrays read positions from the mesh buffers
    // filled there.
    InitOutlines();

    glGenVertexArrays(1, &unlitVao_);
    glGenBuffers(1, &unlitVbo_);
    glBindVertexArray(unlitVao_);
    glBindBuffer(GL_ARRAY_BUFFER, unlitVbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(UnlitVertex),
                          reinterpret_cast<const void*>(offsetof(UnlitVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(UnlitVertex),
                          reinterpret_cast<const void*>(offsetof(UnlitVertex, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(UnlitVertex),
                          reinterpret_cast<const void*>(offsetof(UnlitVertex, uv)));
    glBindVertexArray(0);

    glGenVertexArrays(1, &uiVao_);
    glGenBuffers(1, &uiVbo_);
    glGenBuffers(1, &uiIbo_);
    glBindVertexArray(uiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    // The index buffer binding is part of the vertex array's state, so it must be made while
    // uiVao_ is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ScreenVertex),
                          reinterpret_cast<const void*>(offsetof(ScreenVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ScreenVertex),
                          reinterpret_cast<const void*>(offsetof(ScreenVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(ScreenVertex),
                          reinterpret_cast<const void*>(offsetof(ScreenVertex, color)));
    // Unbound so that a later index buffer binding cannot replace the one kept in uiVao_.
    glBindVertexArray(0);
    // A single white pixel stands in for the atlas when a batch has none, so that the overlay
    // needs just one shader.
    glGenTextures(1, &whiteTexture_);
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    const std::uint8_t white = 255;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, 1, 1, 0, GL_RED, GL_UNSIGNED_BYTE, &white);
    // The default minifying filter wants mipmaps; with one level alone the texture would be
    // incomplete and would not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glGenTextures(1, &fontTexture_);
    glBindTexture(GL_TEXTURE_2D, fontTexture_);
    // Labels in the scene are mostly drawn far smaller than the glyphs were rasterised; without
    // the smaller levels they shimmer and lose strokes. A few levels only, so that the glyphs
    // packed side by side do not bleed into each other.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    // Also limits how many levels glGenerateMipmap builds in UploadFont, and makes the texture
    // complete with levels 0 to 3.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kFontMipLevels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return true;
}

// Prepares a second set of vertex arrays that share the mesh positions and add an extrusion for
// each vertex. The hull must list its extrusions in the mesh's vertex order and number, because
// both are drawn with meshVertexCount_.
void GlRenderDevice::InitOutlines() {
    GLint stencilBits = 0;
    // The question is about the window's own framebuffer, so that one must be bound.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, GL_STENCIL,
                                          GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE, &stencilBits);
    hasStencil_ = stencilBits > 0;
    if (!hasStencil_) {
        Log::Warning("The window has no stencil buffer: outlines are not drawn");
    }
    glGenVertexArrays(kPrimitiveCount, outlineVao_.data());
    glGenBuffers(kPrimitiveCount, extrusionVbo_.data());
    // Each primitive has its own instance buffer here, unlike the meshes: DrawOutlines draws all
    // the shapes twice, and separate buffers let the second pass reuse the first one's data.
    glGenBuffers(kPrimitiveCount, outlineInstanceVbo_.data());
    for (int i = 0; i < kPrimitiveCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        const OutlineHull& hull = OutlineHull::Get(static_cast<PrimitiveType>(i));
        glBindVertexArray(outlineVao_[index]);
        glBindBuffer(GL_ARRAY_BUFFER, meshVbo_[index]);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(glm::vec3), nullptr);
        glBindBuffer(GL_ARRAY_BUFFER, extrusionVbo_[index]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(hull.extrusions.size() * sizeof(glm::vec3)),
                     hull.extrusions.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(glm::vec3), nullptr);
        glBindBuffer(GL_ARRAY_BUFFER, outlineInstanceVbo_[index]);
        const GLsizei stride = kOutlineFloats * sizeof(float);
        const int sizes[] = {4, 4, 4, 4, 4, 1};
        std::size_t offset = 0;
        // Instance attributes start at location 2, after position and extrusion, and end with the
        // width at location 7, 20 floats in.
        for (GLuint a = 0; a < 6; ++a) {
            glEnableVertexAttribArray(a + 2);
            glVertexAttribPointer(a + 2, sizes[a], GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(offset * sizeof(float)));
            glVertexAttribDivisor(a + 2, 1);
            offset += static_cast<std::size_t>(sizes[a]);
        }
    }
    glBindVertexArray(0);
}

// The GL context must still be current here, or the names cannot be released.
GlRenderDevice::~GlRenderDevice() {
    for (auto& [atlas, t] : uiTextures_) {
        glDeleteTextures(1, &t.texture);
    }
    glDeleteTextures(1, &whiteTexture_);
    glDeleteBuffers(1, &uiIbo_);
    glDeleteBuffers(1, &uiVbo_);
    glDeleteVertexArrays(1, &uiVao_);
    glDeleteTextures(1, &fontTexture_);
    glDeleteBuffers(1, &unlitVbo_);
    glDeleteVertexArrays(1, &unlitVao_);
    glDeleteBuffers(kPrimitiveCount, outlineInstanceVbo_.data());
    glDeleteBuffers(kPrimitiveCount, extrusionVbo_.data());
    glDeleteVertexArrays(kPrimitiveCount, outlineVao_.data());
    glDeleteBuffers(1, &instanceVbo_);
    glDeleteBuffers(kPrimitiveCount, meshVbo_.data());
    glDeleteVertexArrays(kPrimitiveCount, meshVao_.data());
}

// The overlay comes last so that it lies over the scene, and it is drawn even without a camera.
// The scene passes run in this order because outlines cover the meshes and blended triangles need
// the meshes' depths.
void GlRenderDevice::Draw(const DrawList& list) {
    if (list.viewportWidth <= 0 || list.viewportHeight <= 0) {
        return;  // a minimised or zero-sized window: nothing to draw into
    }
    glViewport(0, 0, list.viewportWidth, list.viewportHeight);
    glClearColor(list.clearColor.x, list.clearColor.y, list.clearColor.z, 1.0f);
    // Clearing depth obeys the depth mask, so every pass that turns depth writes off has to turn
    // them on again before the next frame.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (list.hasCamera) {
        DrawMeshes(list);
        DrawOutlines(list);
        DrawUnlit(list);
    }
    DrawUi(list);
}

// Leaves the texture for this atlas bound on the active unit, which is what DrawUi relies on; it
// ignores the returned name. Textures are cached by the atlas's address and kept until the device
// is destroyed.
unsigned GlRenderDevice::UiTexture(const FontAtlas* atlas) {
    if (!atlas || atlas->pixels.empty()) {
        glBindTexture(GL_TEXTURE_2D, whiteTexture_);
        return whiteTexture_;
    }
    // A first lookup inserts an entry with no texture, which the next test then creates.
    AtlasTexture& t = uiTextures_[atlas];
    if (!t.texture) {
        glGenTextures(1, &t.texture);
        glBindTexture(GL_TEXTURE_2D, t.texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        t.version = atlas->version + 1;  // never equal: upload below
    }
    glBindTexture(GL_TEXTURE_2D, t.texture);
    // Pixels are uploaded again just when the atlas's version has changed, so an unchanged atlas
    // costs one bind. Whoever edits the pixels must change the version too.
    if (t.version != atlas->version) {
        t.version = atlas->version;
        // Rows are packed one byte per pixel. With GL's default alignment of 4, a row 30 pixels
        // wide would be read as 32 bytes and the glyphs would slant.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas->width, atlas->height, 0, GL_RED, GL_UNSIGNED_BYTE,
                     atlas->pixels.data());
    }
    return t.texture;
}

// Uploads the whole overlay once, then draws it batch by batch, changing just the texture in
// between.
void GlRenderDevice::DrawUi(const DrawList& list) {
    const ScreenDrawList& ui = list.overlay;
    if (ui.Indices().empty()) {
        return;
    }
    // Without a depth test, the order of the batches alone decides what lies on top.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(ui_.Id());
    glUniform2f(ui_.Uniform("uScreen"), static_cast<float>(list.viewportWidth),
                static_cast<float>(list.viewportHeight));
    glUniform1i(ui_.Uniform("uAtlas"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(uiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ui.Vertices().size() * sizeof(ScreenVertex)),
                 ui.Vertices().data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIbo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(ui.Indices().size() * sizeof(std::uint32_t)), ui.Indices().data(),
                 GL_STREAM_DRAW);
    // The offset into the index buffer is in bytes: a batch that starts at index 6 begins at byte
    // 24.
    for (const ScreenBatch& batch : ui.Batches()) {
        UiTexture(batch.atlas);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<std::size_t>(batch.firstIndex) *
                                                     sizeof(std::uint32_t)));
    }
    glBindVertexArray(0);
    glEnable(GL_DEPTH_TEST);
}

// Draws the opaque meshes with at most one instanced call per primitive type. The depth buffer
// sorts out what is in front, so regrouping the list by type does not change what hides what.
void GlRenderDevice::DrawMeshes(const DrawList& list) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    // DrawUi leaves blending on at the end of the previous frame.
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // The engine's axes are left-handed: outward faces wind clockwise on screen.
    glFrontFace(GL_CW);
    glUseProgram(lit_.Id());
    SetCommonUniforms(lit_, list);
    glUniform3fv(lit_.Uniform("uLightDirection"), 1, glm::value_ptr(list.lightDirection));
    glUniform3fv(lit_.Uniform("uLightColor"), 1, glm::value_ptr(glm::vec3(list.lightColor)));
    glUniform3fv(lit_.Uniform("uAmbient"), 1, glm::value_ptr(glm::vec3(list.ambientColor)));
    const int heightRange = lit_.Uniform("uHeightRange");
    const int depthRange = lit_.Uniform("uDepthRange");

    // The list is walked once per primitive type, each time gathering just the matching meshes.
    for (int p = 0; p < kPrimitiveCount; ++p) {
        instances_.clear();
        for (const MeshDraw& draw : list.meshes) {
            if (static_cast<int>(draw.primitive) != p) {
                continue;
            }
            // glm stores matrices by column, so these 16 floats are the four columns that the
            // shader takes as iModel0 to iModel3.
            const float* m = glm::value_ptr(draw.model);
            instances_.insert(instances_.end(), m, m + 16);
            instances_.insert(instances_.end(), {draw.color.x, draw.color.y, draw.color.z, draw.color.w});
            instances_.insert(instances_.end(), {draw.secondColor.x, draw.secondColor.y, draw.secondColor.z,
                                                 draw.secondColor.w});
            instances_.insert(instances_.end(),
                              {draw.texture.x, draw.texture.y, draw.texture.z, draw.texture.w});
            // The enum's number becomes the float that the shaders compare, so its values and
            // their thresholds must change together.
            instances_.push_back(static_cast<float>(draw.shader));
        }
        if (instances_.empty()) {
            continue;
        }
        const auto index = static_cast<std::size_t>(p);
        const PrimitiveMesh& mesh = PrimitiveMesh::Get(static_cast<PrimitiveType>(p));
        // The lowest and highest points belong to the primitive, not to the instance, so they can
        // be uniforms set once per call.
        glUniform2f(heightRange, mesh.minY, mesh.maxY);
        glUniform2f(depthRange, mesh.minZ, mesh.maxZ);
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(float)),
                     instances_.data(), GL_STREAM_DRAW);
        glBindVertexArray(meshVao_[index]);
        // The number of instances comes from the float count: 58 floats are 2 instances.
        glDrawArraysInstanced(GL_TRIANGLES, 0, meshVertexCount_[index],
                              static_cast<GLsizei>(instances_.size() / kInstanceFloats));
    }
    glBindVertexArray(0);
}

// Works in two stencil passes: the first marks the pixels of the outlined meshes, the second draws
// the grown shells everywhere else. All instance data is uploaded before either pass, as both draw
// the same shapes.
void GlRenderDevice::DrawOutlines(const DrawList& list) {
    if (list.outlines.empty() || !hasStencil_) {
        return;
    }
    for (int p = 0; p < kPrimitiveCount; ++p) {
        instances_.clear();
        for (const OutlineDraw& draw : list.outlines) {
            if (static_cast<int>(draw.primitive) != p) {
                continue;
            }
            const float* m = glm::value_ptr(draw.model);
            instances_.insert(instances_.end(), m, m + 16);
            instances_.insert(instances_.end(), {draw.color.x, draw.color.y, draw.color.z, draw.color.w});
            instances_.push_back(draw.width);
        }
        const auto index = static_cast<std::size_t>(p);
        // Stored even when it is zero, or DrawOutlineShapes would draw again what an earlier frame
        // had outlined.
        outlineInstanceCount_[index] = static_cast<int>(instances_.size() / kOutlineFloats);
        if (!instances_.empty()) {
            glBindBuffer(GL_ARRAY_BUFFER, outlineInstanceVbo_[index]);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(float)),
                         instances_.data(), GL_STREAM_DRAW);
        }
    }
    glUseProgram(outline_.Id());
    const glm::mat4 viewProjection = list.projection * list.view;
    glUniformMatrix4fv(outline_.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    const int worldPerWidth = outline_.Uniform("uWorldPerWidth");
    // Over everything: a highlighted thing shows where it stands even behind another.
    glDisable(GL_DEPTH_TEST);
    // The outlines leave no depth behind, so the blended triangles drawn next are tested against
    // the meshes alone.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_STENCIL_TEST);
    // Clearing the stencil obeys this mask, so it has to be set before the clear.
    glStencilMask(0xFF);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);

    // The outlined meshes themselves mark where no outline goes.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    // With the depth test off, the last of the three operations applies to each pixel covered and
    // writes the 1.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    // A distance of zero keeps the shell exactly on the mesh's surface.
    glUniform1f(worldPerWidth, 0.0f);
    DrawOutlineShapes();

    // The grown shells fill the rest, each pixel once, so where shells overlap a translucent
    // outline is not blended twice.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilFunc(GL_EQUAL, 0, 0xFF);
    // The first shell pixel to land raises the stencil from 0 to 1, so later ones at that place
    // fail the test.
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // World units per unit of width at a depth of one: the height seen there over the
    // reference screen height.
    glUniform1f(worldPerWidth, 2.0f / (std::max(list.projection[1][1], 1e-6f) * kOutlineReferenceHeight));
    DrawOutlineShapes();

    // DrawUnlit sets its own blending but counts on the depth test being on, so that must be
    // restored here.
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glBindVertexArray(0);
}

// Draws every outlined shape at whatever distance uWorldPerWidth currently holds. DrawOutlines
// must have filled the counts and buffers first and have its program in use.
void GlRenderDevice::DrawOutlineShapes() const {
    for (std::size_t p = 0; p < outlineVao_.size(); ++p) {
        if (outlineInstanceCount_[p] > 0) {
            glBindVertexArray(outlineVao_[p]);
            glDrawArraysInstanced(GL_TRIANGLES, 0, meshVertexCount_[p], outlineInstanceCount_[p]);
        }
    }
}

// Uploads the glyphs when the font's version differs from the last one uploaded. Without a font,
// the texture stays as it was.
void GlRenderDevice::UploadFont(const DrawList& list) {
    if (!list.font || list.font->Version() == fontVersion_) {
        return;
    }
    fontVersion_ = list.font->Version();
    glBindTexture(GL_TEXTURE_2D, fontTexture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, list.font->Width(), list.font->Height(), 0, GL_RED,
                 GL_UNSIGNED_BYTE, list.font->Pixels().data());
    // The upload replaces just the full-size level; the smaller ones would still show the old
    // glyphs.
    glGenerateMipmap(GL_TEXTURE_2D);
}

// Draws world-space triangles, blended, in the order of the list. They are not sorted here, so
// overlapping translucent ones blend in the order they were added.
void GlRenderDevice::DrawUnlit(const DrawList& list) {
    if (list.unlit.empty()) {
        return;
    }
    UploadFont(list);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Meshes still hide these triangles through the depth test, but the triangles do not hide each
    // other: the clear corners of one glyph's quad must not cut into the next.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glUseProgram(unlit_.Id());
    SetCommonUniforms(unlit_, list);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, fontTexture_);
    glUniform1i(unlit_.Uniform("uAtlas"), 0);
    glBindVertexArray(unlitVao_);
    glBindBuffer(GL_ARRAY_BUFFER, unlitVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.unlit.size() * sizeof(UnlitVertex)),
                 list.unlit.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(list.unlit.size()));
    glBindVertexArray(0);
    // Restored for the depth clear at the start of the next frame.
    glDepthMask(GL_TRUE);
}

// Returns RGBA bytes, four per pixel, with the top row first; a size of zero or less gives an
// empty result.
std::vector<std::uint8_t> GlRenderDevice::ReadPixels(int width, int height) const {
    if (width <= 0 || height <= 0) {
        return {};
    }
    const auto rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> bottomUp(rowBytes * static_cast<std::size_t>(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Reads the frame just drawn, so call this before the buffers are swapped; after that the back
    // buffer's content is undefined.
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<std::uint8_t> topDown(bottomUp.size());
    for (int y = 0; y < height; ++y) {
        // GL returns the bottom row first, so the rows are copied in reverse: with a height of 3,
        // row 0 of the result comes from row 2.
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(rowBytes) * (height - 1 - y), rowBytes,
                    topDown.begin() + static_cast<std::ptrdiff_t>(rowBytes) * y);
    }
    return topDown;
}

}  // namespace platform
