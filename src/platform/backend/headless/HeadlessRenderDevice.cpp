/*
 * Counts draw calls and keeps the sizes of the latest list, with zeros for scene content when
 * there is no camera.
 */
#include "platform/backend/headless/HeadlessRenderDevice.h"

#include "platform/render/DrawList.h"

namespace platform {

void HeadlessRenderDevice::Draw(const DrawList& list) {
    ++frames_;
    hadCamera_ = list.hasCamera;
    meshes_ = list.hasCamera ? list.meshes.size() : 0;
    unlitVertices_ = list.hasCamera ? list.unlit.size() : 0;
    outlines_ = list.hasCamera ? list.outlines.size() : 0;
}

}  // namespace platform
