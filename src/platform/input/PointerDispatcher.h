#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/input/PointerEventData.h"

namespace platform {

class Engine;
class IPointerRaycaster;
class IUiRaycaster;

// Turns touches (the mouse is one on desktop) into pointer events: down, up, click and drag.
// A pointer goes to the top-most UI element under it, else to the first 3D object the ray
// from the main camera hits; each event goes to the first object, from that one up through
// its parents, with a switched-on component handling it. A click needs the release over the
// same click handler the press found. Runs right after input at the start of each frame.
// It asks the raycasters it is given; in the game the UI half is the canvases'
// (UiPointerRaycaster) and the 3D half the physics world's (PhysicsPointerRaycaster).
// Engine-scoped (Engine::Global<PointerDispatcher>()); it adds itself to the frame when made.
class PointerDispatcher final : public EngineSystem {
public:
    explicit PointerDispatcher(Engine& engine);
    ~PointerDispatcher() override;
    PointerDispatcher(const PointerDispatcher&) = delete;
    PointerDispatcher& operator=(const PointerDispatcher&) = delete;

    // Not owned; none (as until one is given) turns that half off.
    void SetUiRaycaster(IUiRaycaster* raycaster) { ui_ = raycaster; }
    void SetSceneRaycaster(IPointerRaycaster* raycaster) { scene_ = raycaster; }
    IUiRaycaster* UiRaycaster() const { return ui_; }
    IPointerRaycaster* SceneRaycaster() const { return scene_; }

    // How far (in points) a pointer moves before it counts as dragging.
    float dragThreshold = 10.0f;

    // What is under a screen position: a UI element, else a 3D object; none for nothing.
    SceneObject* ObjectAt(glm::vec2 screenPosition);

    void BeginFrame() override;

private:
    struct Pointer {
        int id = 0;
        glm::vec2 pressPosition{0.0f};
        glm::vec2 lastEventPosition{0.0f};
        bool dragging = false;
        Ref<SceneObject> pressed;
        Ref<SceneObject> downTarget;
        Ref<SceneObject> upTarget;
        Ref<SceneObject> clickTarget;
        Ref<SceneObject> dragTarget;
    };

    void Press(int id, glm::vec2 position);
    void Move(Pointer& pointer, glm::vec2 position);
    void Release(Pointer& pointer, glm::vec2 position, bool canceled);
    PointerEventData MakeEvent(const Pointer& pointer, glm::vec2 position) const;
    Pointer* Find(int id);

    Engine& engine_;
    IUiRaycaster* ui_ = nullptr;
    IPointerRaycaster* scene_ = nullptr;
    std::vector<Pointer> pointers_;
};

}  // namespace platform
