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
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasRegistry.h"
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

// The tint of a button whose target is this graphic, on its object or the parent's.
glm::vec4 TintFor(const Graphic& graphic, const SceneObject& object, const Button* parentButton) {
    if (const Button* button = object.GetComponent<Button>(); button && button->targetGraphic.Get() == &graphic) {
        return button->Tint();
    }
    if (parentButton && parentButton->targetGraphic.Get() == &graphic) {
        return parentButton->Tint();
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

// What a parent hands down to its children while drawing, so no element looks up its parents.
struct Inherited {
    RectTransform::Layout layout;
    float alpha = 1.0f;
    const Button* button = nullptr;
};

void DrawObject(const SceneObject& object, const Inherited& parent, bool isCanvasRoot, Context& c) {
    Inherited here = parent;
    here.button = object.GetComponent<Button>();
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (group->IsActiveAndEnabled()) {
            here.alpha *= group->Alpha();
        }
    }
    const RectTransform* rect = isCanvasRoot ? nullptr : object.GetComponent<RectTransform>();
    const bool laidOut = isCanvasRoot || rect;
    if (rect) {
        here.layout = rect->ResolveIn(parent.layout);
    }
    if (laidOut && here.alpha > 0.0f) {
        for (const Graphic* graphic : object.GetComponents<Graphic>()) {
            if (!graphic->IsActiveAndEnabled()) {
                continue;
            }
            glm::vec4 color = graphic->color * TintFor(*graphic, object, parent.button);
            color.w *= here.alpha;
            if (color.w <= 0.0f) {
                continue;
            }
            if (const auto* image = dynamic_cast<const Image*>(graphic)) {
                Shape shape = ImageShape(*image, here.layout.rect, color, c.icons);
                UiShapes::Transform(shape, here.layout.toCanvas, c.scale);
                for (const ConvexPiece& piece : shape) {
                    c.out.AddConvex(piece.points, piece.color);
                }
            } else if (const auto* text = dynamic_cast<const Text*>(graphic)) {
                DrawText(*text, here.layout, color, c);
            }
        }
    }
    if (!laidOut) {
        return;  // outside the layout: nothing below it has a place on the canvas
    }
    for (const Transform* child : object.GetTransform().Children()) {
        const SceneObject& o = child->GetSceneObject();
        if (o.ActiveInHierarchy() && !o.GetComponent<Canvas>()) {
            DrawObject(o, here, false, c);
        }
    }
}

}  // namespace

void BuildUiDrawList(Engine& engine, glm::vec2 screenPixels, FontLibrary& fonts, const IconLibrary& icons,
                     UiDrawList& out) {
    out.Clear();
    std::vector<Canvas*> canvases = engine.Global<CanvasRegistry>().canvases;
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* canvas : canvases) {
        canvas->SetScreen(screenPixels);
        Context context{fonts, icons, out, canvas->ScaleFactor()};
        Inherited root;
        root.layout = {canvas->Rect(), glm::mat3(1.0f)};
        DrawObject(canvas->GetSceneObject(), root, true, context);
    }
}

}  // namespace platform
