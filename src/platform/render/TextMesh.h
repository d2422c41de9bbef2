#pragma once

#include <string>

#include "platform/render/Color.h"
#include "platform/render/Renderer.h"
#include "platform/text/TextLayout.h"

namespace platform {

// A label in the 3D scene, written in its object's x-y plane and read from in front of it
// (looking along the object's forward axis). `characterSize` is the height of a line in
// world units; lines break at '\n'.
class TextMesh : public Renderer {
public:
    TextMesh() : Renderer(RenderQueue::Blended) {}

    std::string text;
    Color color{1.0f};
    float characterSize = 1.0f;
    // Where the text's block sits relative to the object's origin.
    TextAnchor anchor = TextAnchor::MiddleCenter;

    template <class V>
    void VisitFields(V& v) {
        v("text", text);
        v("color", color);
        v("characterSize", characterSize);
        v("anchor", anchor);
    }

    void Submit(RenderFrame& frame) override;
};

}  // namespace platform
