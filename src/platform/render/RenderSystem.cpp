#include "platform/render/RenderSystem.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TrailRenderer.h"
#include "platform/text/Font.h"
#include "platform/text/FontLibrary.h"
#include "platform/ui/IconLibrary.h"
#include "platform/ui/UiRenderer.h"

namespace platform {
namespace {

void PushQuad(std::vector<UnlitVertex>& out, const UnlitVertex& a, const UnlitVertex& b, const UnlitVertex& c,
              const UnlitVertex& d) {
    out.push_back(a);
    out.push_back(b);
    out.push_back(c);
    out.push_back(a);
    out.push_back(c);
    out.push_back(d);
}

// A band through `points`, turned toward the camera; colour and width follow `at(i)` in 0..1.
template <class Points, class At>
void PushStrip(std::vector<UnlitVertex>& out, const Points& points, std::size_t count,
               glm::vec3 cameraPosition, glm::vec2 solid, At at) {
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const glm::vec3 p0 = points(i), p1 = points(i + 1);
        const glm::vec3 along = p1 - p0;
        if (glm::dot(along, along) < 1e-12f) {
            continue;
        }
        glm::vec3 side = glm::cross(along, cameraPosition - p0);
        if (glm::dot(side, side) < 1e-12f) {
            continue;  // looking straight down the segment: nothing to see
        }
        side = glm::normalize(side);
        const auto [c0, w0] = at(i);
        const auto [c1, w1] = at(i + 1);
        PushQuad(out, {p0 - side * (w0 * 0.5f), c0, solid}, {p1 - side * (w1 * 0.5f), c1, solid},
                 {p1 + side * (w1 * 0.5f), c1, solid}, {p0 + side * (w0 * 0.5f), c0, solid});
    }
}

struct ColorWidth {
    Color color;
    float width;
};

}  // namespace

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
    // Text and icons come from the engine's font and icon libraries (loaded from content at start).
    BuildUiDrawList(engine_, {static_cast<float>(screen.width), static_cast<float>(screen.height)},
                    engine_.Global<FontLibrary>(), engine_.Global<IconLibrary>(), list.ui);
    Camera* camera = Camera::Main(engine_);
    if (!camera) {
        return;
    }
    list.hasCamera = true;
    list.view = camera->ViewMatrix();
    list.projection = camera->ProjectionMatrix(screen.Aspect());
    const Transform& eye = camera->GetTransform();
    list.cameraPosition = eye.Position();
    list.clearColor = camera->clearColor;

    if (!registry.lights.items.empty()) {
        const Light& light = *registry.lights.items.front();
        list.lightDirection = light.GetTransform().Forward();
        list.lightColor = light.color * light.intensity;
    } else {
        list.lightColor = Color(0.0f);
    }

    list.meshes.reserve(registry.meshes.items.size());
    for (const MeshRenderer* renderer : registry.meshes.items) {
        const Material& m = renderer->GetMaterial();
        MeshDraw draw;
        draw.primitive = renderer->primitive;
        draw.shader = m.Shader();
        draw.model = renderer->GetTransform().LocalToWorldMatrix();
        if (m.Shader() == ShaderKind::VerticalBlend) {
            draw.color = m.GetColor("_TopColor");
            draw.secondColor = m.GetColor("_BottomColor");
        } else {
            draw.color = m.GetColor();
        }
        if (m.Shader() == ShaderKind::Striped) {
            draw.secondColor = m.GetColor("_StripeColor");
            draw.texture = glm::vec4(m.GetTextureScale("_MainTex"), m.GetTextureOffset("_MainTex"));
        }
        list.meshes.push_back(draw);
    }
    AddUnlitGeometry(list, eye.Right(), eye.Up(), list.cameraPosition);
    AddText(list);
    list.font = &font_;
}

void RenderSystem::AddUnlitGeometry(DrawList& list, glm::vec3 right, glm::vec3 up, glm::vec3 cameraPosition) {
    const RenderRegistry& registry = engine_.Global<RenderRegistry>();
    const glm::vec2 solid = font_.SolidUv();
    auto& out = list.unlit;

    for (const LineRenderer* line : registry.lines.items) {
        const std::vector<glm::vec3> points = line->WorldPositions();
        const float last = points.size() > 1 ? static_cast<float>(points.size() - 1) : 1.0f;
        PushStrip(
            out, [&](std::size_t i) { return points[i]; }, points.size(), cameraPosition, solid,
            [&](std::size_t i) {
                const float t = static_cast<float>(i) / last;
                return ColorWidth{glm::mix(line->startColor, line->endColor, t),
                                  glm::mix(line->startWidth, line->endWidth, t)};
            });
    }

    for (const TrailRenderer* trail : registry.trails.items) {
        const auto& points = trail->Points();
        if (points.empty()) {
            continue;
        }
        // The band starts at the object itself and runs back through the dropped points.
        const glm::vec3 head = trail->GetTransform().Position();
        const float life = trail->time > 0.0f ? trail->time : 1.0f;
        PushStrip(
            out, [&](std::size_t i) { return i == 0 ? head : points[i - 1].position; }, points.size() + 1,
            cameraPosition, solid,
            [&](std::size_t i) {
                const float t = i == 0 ? 0.0f : glm::clamp(points[i - 1].age / life, 0.0f, 1.0f);
                return ColorWidth{glm::mix(trail->startColor, trail->endColor, t),
                                  glm::mix(trail->startWidth, trail->endWidth, t)};
            });
    }

    for (const ParticleSystem* system : registry.particles.items) {
        for (const ParticleSystem::Particle& p : system->Particles()) {
            const glm::vec3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
            PushQuad(out, {p.position - r - u, p.color, solid}, {p.position + r - u, p.color, solid},
                     {p.position + r + u, p.color, solid}, {p.position - r + u, p.color, solid});
        }
    }

    for (const SpriteRenderer* sprite : registry.sprites.items) {
        const glm::mat4& m = sprite->GetTransform().LocalToWorldMatrix();
        const glm::vec2 h = sprite->size * 0.5f;
        auto at = [&](float x, float y) {
            return UnlitVertex{glm::vec3(m * glm::vec4(x, y, 0.0f, 1.0f)), sprite->color, solid};
        };
        PushQuad(out, at(-h.x, -h.y), at(h.x, -h.y), at(h.x, h.y), at(-h.x, h.y));
    }
}

const GlyphAtlas* RenderSystem::Font() {
    if (!fontTried_) {
        fontTried_ = true;
        // The library logs a missing font itself; 3D text is then left out.
        if (platform::Font* font = engine_.Global<FontLibrary>().Get("default")) {
            font_.Build(*font);
        }
    }
    return font_.HasGlyphs() ? &font_ : nullptr;
}

void RenderSystem::AddText(DrawList& list) {
    const RenderRegistry& registry = engine_.Global<RenderRegistry>();
    if (registry.texts.items.empty()) {
        return;
    }
    const GlyphAtlas* font = Font();
    if (!font) {
        return;
    }
    for (const TextMesh* label : registry.texts.items) {
        // Lines and their widths, in units of the line height.
        std::vector<std::pair<std::size_t, std::size_t>> lines;
        std::vector<float> widths;
        std::size_t start = 0;
        for (std::size_t i = 0; i <= label->text.size(); ++i) {
            if (i == label->text.size() || label->text[i] == '\n') {
                float width = 0.0f;
                for (std::size_t k = start; k < i; ++k) {
                    width += font->GetGlyph(label->text[k]).advance;
                }
                lines.emplace_back(start, i);
                widths.push_back(width);
                start = i + 1;
            }
        }
        const int anchor = static_cast<int>(label->anchor);
        const int column = anchor % 3, row = anchor / 3;
        const float blockHeight = static_cast<float>(lines.size());
        const float top = row == 0 ? 0.0f : row == 1 ? blockHeight * 0.5f : blockHeight;
        const glm::mat4& m = label->GetTransform().LocalToWorldMatrix();
        const float size = label->characterSize;
        for (std::size_t l = 0; l < lines.size(); ++l) {
            float pen = column == 0 ? 0.0f : column == 1 ? -widths[l] * 0.5f : -widths[l];
            const float baseline = top - static_cast<float>(l) - font->Ascent();
            for (std::size_t k = lines[l].first; k < lines[l].second; ++k) {
                const GlyphAtlas::Glyph& g = font->GetGlyph(label->text[k]);
                const float x0 = pen + g.offset.x, x1 = x0 + g.size.x;
                const float y1 = baseline + g.offset.y, y0 = y1 - g.size.y;
                auto at = [&](float x, float y, float u, float v) {
                    return UnlitVertex{
                        glm::vec3(m * glm::vec4(x * size, y * size, 0.0f, 1.0f)), label->color, {u, v}};
                };
                PushQuad(list.unlit, at(x0, y0, g.uvMin.x, g.uvMax.y), at(x1, y0, g.uvMax.x, g.uvMax.y),
                         at(x1, y1, g.uvMax.x, g.uvMin.y), at(x0, y1, g.uvMin.x, g.uvMin.y));
                pen += g.advance;
            }
        }
    }
}

}  // namespace platform
