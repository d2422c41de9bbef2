#pragma once

#include "platform/render/Material.h"
#include "platform/render/MaterialDef.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/render/Renderer.h"

namespace platform {

// Draws one primitive shape at its object's placement with its own material, made from
// `material` when the renderer is created.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() : Renderer(RenderQueue::Opaque) {}

    PrimitiveType primitive = PrimitiveType::Box;
    MaterialDef material;

    template <class V>
    void VisitFields(V& v) {
        v("primitive", primitive);
        v("material", material);
    }

    // This renderer's own material: changing it changes this renderer only.
    Material& GetMaterial() { return material_; }
    const Material& GetMaterial() const { return material_; }
    void SetMaterial(const Material& material) { material_ = material; }

    void OnCreate() override;
    void Submit(RenderFrame& frame) override;

private:
    Material material_;
};

}  // namespace platform
