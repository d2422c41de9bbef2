/*
 * Adds one OutlineDraw for each active mesh renderer on its object and the objects below it, all
 * with this component's colour and width. The walk is recursive, parent before children, and
 * appends straight to the frame's list.
 */
#include "platform/render/Outline.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Transform.h"
#include "platform/render/DrawList.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderFrame.h"

namespace platform {

static const ComponentRegistration<Outline> kRegistration("Outline");

void Outline::Submit(RenderFrame& frame) {
    if (width > 0.0f) {
        SubmitMeshes(GetTransform(), frame);
    }
}

// Walks the hierarchy by hand: a component query would build a list every frame.
void Outline::SubmitMeshes(const Transform& node, RenderFrame& frame) const {
    const SceneObject& object = node.GetSceneObject();
    if (!object.IsAlive() || !object.ActiveInHierarchy()) {
        // Returning here drops the whole subtree, so nothing below a dead or inactive object is
        // outlined. A disabled renderer, by contrast, loses just its own outline.
        return;
    }
    for (const auto& component : object.Components()) {
        const auto* mesh = dynamic_cast<const MeshRenderer*>(component.get());
        if (mesh && mesh->IsActiveAndEnabled()) {
            frame.List().outlines.push_back({mesh->primitive, node.LocalToWorldMatrix(), color, width});
        }
    }
    for (const Transform* child : node.Children()) {
        SubmitMeshes(*child, frame);
    }
}

}  // namespace platform
