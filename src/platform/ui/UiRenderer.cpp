#include "platform/ui/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/text/FontLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/IconLibrary.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiShapes.h"

namespace platform {

namespace {

struct Context {
    FontLibrary& fonts;
    const IconLibrary& icons;
    UiDrawList& out;
    float scale;
};

glm::vec4 TintFor(const Graphic& graphic) {
    for (const SceneObject* o = &graphic.GetSceneObject(); o; o = o->Parent()) {
        if (const Button* button = o->GetComponent<Button>(); button && button->targetGraphic.Get() == &graphic) {
            return button->Tint();
        }
        if (o->GetComponent<Canvas>()) {
            break;
        }
    }
    return glm::vec4(1.0f);
}

Shape ImageShape(const Image& image, const UiRect& rect, const glm::vec4& color, const IconLibrary& icons) {
    Shape shape;
    switch (image.shape) {
        case Image::Shape::Plain:
            shape = UiShapes::Rect(rect, color);
            break;
        case Image::Shape::Rounded:
            shape = UiShapes::RoundedRect(rect, image.cornerRadius, color);
            break;
        case Image::Shape::Circle:
            shape = UiShapes::Ellipse(rect, color);
            break;
        case Image::Shape::Icon:
            shape = icons.Build(image.icon, rect, color);
            break;
    }
    if (!image.filled) {
        return shape;
    }
    switch (image.fillMethod) {
        case Image::FillMethod::Horizontal:
            return UiShapes::FillLinear(shape, rect, image.FillAmount(), false, image.fillOrigin);
        case Image::FillMethod::Vertical:
            return UiShapes::FillLinear(shape, rect, image.FillAmount(), true, image.fillOrigin);
        case Image::FillMethod::Radial:
            return UiShapes::FillRadial(shape, rect, image.FillAmount(), image.fillOrigin);
    }
    return shape;
}

void DrawText(const Text& text, const RectTransform::Layout& layout, const glm::vec4& color, Context& c) {
    Font* font = c.fonts.Get(text.font);
    if (!font || text.text.empty()) {
        return;
    }
    // Laid out at the real pixel size in the element's own space, then mapped like any shape.
    TextStyle style;
    style.pixelSize = std::max(1, static_cast<int>(std::lround(text.fontSize * c.scale)));
    style.alignment = text.alignment;
    style.wrap = text.wrap;
    style.lineSpacing = text.lineSpacing;
    const glm::vec2 size = layout.rect.Size() * c.scale;
    const TextLayout laid = LayoutText(*font, text.text, style, glm::vec2(0.0f), size);
    const FontAtlas& atlas = font->Atlas(laid.pixelSize);
    auto map = [&](glm::vec2 p) {
        const glm::vec2 local = layout.rect.min + p / c.scale;
        return glm::vec2(layout.toCanvas * glm::vec3(local, 1.0f)) * c.scale;
    };
    for (const GlyphQuad& g : laid.glyphs) {
        const glm::vec2 corners[4] = {map(g.min), map({g.max.x, g.min.y}), map(g.max), map({g.min.x, g.max.y})};
        const glm::vec2 uvs[4] = {{g.uvMin.x, g.uvMax.y}, {g.uvMax.x, g.uvMax.y}, {g.uvMax.x, g.uvMin.y},
                                  {g.uvMin.x, g.uvMin.y}};
        c.out.AddQuad(corners, uvs, color, &atlas);
    }
}

void DrawObject(const SceneObject& object, Context& c) {
    const RectTransform* rect = object.GetComponent<RectTransform>();
    const auto layout = rect ? rect->Resolve() : std::nullopt;
    if (layout) {
        for (const Graphic* graphic : object.GetComponents<Graphic>()) {
            if (!graphic->IsActiveAndEnabled()) {
                continue;
            }
            const glm::vec4 color = graphic->EffectiveColor() * TintFor(*graphic);
            if (color.w <= 0.0f) {
                continue;
            }
            if (const auto* image = dynamic_cast<const Image*>(graphic)) {
                Shape shape = ImageShape(*image, layout->rect, color, c.icons);
                UiShapes::Transform(shape, layout->toCanvas, c.scale);
                for (const ConvexPiece& piece : shape) {
                    c.out.AddConvex(piece.points, piece.color);
                }
            } else if (const auto* text = dynamic_cast<const Text*>(graphic)) {
                DrawText(*text, *layout, color, c);
            }
        }
    }
    for (const Transform* child : object.GetTransform().Children()) {
        const SceneObject& o = child->GetSceneObject();
        if (o.ActiveInHierarchy() && !o.GetComponent<Canvas>()) {
            DrawObject(o, c);
        }
    }
}

}  // namespace

void BuildUiDrawList(Engine& engine, glm::vec2 screenPixels, FontLibrary& fonts, const IconLibrary& icons,
                     UiDrawList& out) {
    out.Clear();
    std::vector<Canvas*> canvases;
    for (const SceneObject* root : engine.Roots()) {
        root->VisitSubtree(false, [&canvases](const SceneObject& o) {
            if (Canvas* canvas = o.GetComponent<Canvas>(); canvas && canvas->IsActiveAndEnabled()) {
                canvases.push_back(canvas);
            }
            return true;
        });
    }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* canvas : canvases) {
        canvas->SetScreen(screenPixels);
        Context context{fonts, icons, out, canvas->ScaleFactor()};
        DrawObject(canvas->GetSceneObject(), context);
    }
}

}  // namespace platform
