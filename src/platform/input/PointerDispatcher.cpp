/*
 * Turns the touches of one frame into calls on scene components. BeginFrame sorts each touch by
 * phase into Press, Move or Release, with one Pointer record per finger id linking them. Press
 * hit-tests once and stores a target per kind of event, so drag and up go to those objects even
 * after the finger has left them; Release hit-tests again to decide on a click. Handlers may
 * change the scene and the pointers alike, so targets are held as Refs and events are built before
 * a handler runs.
 */
#include "platform/input/PointerDispatcher.h"

#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/input/IDragHandler.h"
#include "platform/input/IPointerClickHandler.h"
#include "platform/input/IPointerDownHandler.h"
#include "platform/input/IPointerRaycaster.h"
#include "platform/input/IPointerUpHandler.h"
#include "platform/input/IUiRaycaster.h"
#include "platform/input/InputState.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace platform {
namespace {

template <class Handler>
bool HasHandler(const SceneObject& object) {
    for (const auto& c : object.Components()) {
        if (c->IsAlive() && c->IsActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) {
            return true;
        }
    }
    return false;
}

// The object itself or its nearest parent with a switched-on handler.
template <class Handler>
SceneObject* FindHandlerObject(SceneObject* object) {
    for (SceneObject* o = object; o; o = o->Parent()) {
        if (HasHandler<Handler>(*o)) {
            return o;
        }
    }
    return nullptr;
}

// Calls every switched-on handler on the object. Handlers may destroy or deactivate things,
// so the list is read before any call and each is checked again just before its call.
template <class Handler, class Call>
void Send(const Ref<SceneObject>& target, Call call) {
    SceneObject* object = target.Get();
    if (!object) {
        return;
    }
    std::vector<Ref<Component>> handlers;
    for (const auto& c : object->Components()) {
        if (c->IsAlive() && dynamic_cast<Handler*>(c.get())) {
            handlers.emplace_back(c.get());
        }
    }
    for (const Ref<Component>& ref : handlers) {
        Component* c = ref.Get();
        if (c && c->IsActiveAndEnabled()) {
            call(*dynamic_cast<Handler*>(c));
        }
    }
}

}  // namespace

PointerDispatcher::PointerDispatcher(Engine& engine) : engine_(engine) {
    engine_.Global<InputState>();  // input must be read before pointers are
    engine_.AddSystem(*this, SystemOrder::Pointers);
}

PointerDispatcher::~PointerDispatcher() {
    engine_.RemoveSystem(*this);
}

SceneObject* PointerDispatcher::ObjectAt(glm::vec2 screenPosition) {
    // A UI element hides the scene behind it even if it handles nothing. The scene half needs both
    // a raycaster and a main camera.
    if (ui_) {
        if (SceneObject* element = ui_->TopElementAt(screenPosition)) {
            return element;
        }
    }
    if (!scene_) {
        return nullptr;
    }
    Camera* camera = Camera::Main(engine_);
    if (!camera) {
        return nullptr;
    }
    const auto hit = scene_->Raycast(camera->ScreenPointToRay(screenPosition));
    return hit ? hit->object : nullptr;
}

void PointerDispatcher::BeginFrame() {
    const InputState& input = engine_.Global<InputState>();
    // A copy: handlers may change input state, and pointers may vanish during the calls.
    const std::vector<Touch> touches = input.Touches();
    for (const Touch& touch : touches) {
        // Looked up anew for each touch, since Press and Release change the vector and would leave
        // an older pointer dangling.
        Pointer* pointer = Find(touch.fingerId);
        switch (touch.phase) {
            case TouchPhase::Began:
                // A Began for a finger already tracked is ignored, which keeps the first press's
                // targets.
                if (!pointer) {
                    Press(touch.fingerId, touch.position);
                }
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                if (pointer) {
                    Move(*pointer, touch.position);
                }
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                if (pointer) {
                    Release(*pointer, touch.position, touch.phase == TouchPhase::Canceled);
                }
                break;
        }
    }
    // A pointer whose touch went away without an end (a lost window) is let go quietly.
    std::erase_if(pointers_, [&touches](const Pointer& p) {
        for (const Touch& t : touches) {
            if (t.fingerId == p.id) {
                return false;
            }
        }
        return true;
    });
}

PointerDispatcher::Pointer* PointerDispatcher::Find(int id) {
    for (Pointer& p : pointers_) {
        if (p.id == id) {
            return &p;
        }
    }
    return nullptr;
}

PointerEventData PointerDispatcher::MakeEvent(const Pointer& pointer, glm::vec2 position) const {
    PointerEventData e;
    e.pointerId = pointer.id;
    e.position = position;
    e.pressPosition = pointer.pressPosition;
    e.delta = position - pointer.lastEventPosition;
    e.dragging = pointer.dragging;
    e.pressedObject = pointer.pressed.Get();
    return e;
}

void PointerDispatcher::Press(int id, glm::vec2 position) {
    Pointer pointer;
    pointer.id = id;
    pointer.pressPosition = position;
    pointer.lastEventPosition = position;
    SceneObject* hit = ObjectAt(position);
    // Each kind of event climbs the parents on its own, so a button may take the click while its
    // parent panel takes the drag.
    pointer.pressed = hit;
    pointer.downTarget = FindHandlerObject<IPointerDownHandler>(hit);
    pointer.upTarget = FindHandlerObject<IPointerUpHandler>(hit);
    pointer.clickTarget = FindHandlerObject<IPointerClickHandler>(hit);
    pointer.dragTarget = FindHandlerObject<IDragHandler>(hit);
    // Added before the call below, which goes on using the local copy; that stays valid if a
    // handler makes pointers_ grow.
    pointers_.push_back(pointer);
    const PointerEventData e = MakeEvent(pointer, position);
    Send<IPointerDownHandler>(pointer.downTarget, [&e](IPointerDownHandler& h) { h.OnPointerDown(e); });
}

void PointerDispatcher::Move(Pointer& pointer, glm::vec2 position) {
    if (position == pointer.lastEventPosition) {
        return;
    }
    // The threshold is in points: 10 at 2 pixels per point means 20 pixels. Once passed, dragging
    // stays set until release, even if the finger returns.
    const float threshold = dragThreshold * engine_.Global<ScreenState>().pixelsPerPoint;
    if (!pointer.dragging && glm::distance(position, pointer.pressPosition) >= threshold) {
        pointer.dragging = true;
    }
    if (!pointer.dragging) {
        return;
    }
    // Built before lastEventPosition moves on, or delta would be zero. Until the drag starts that
    // position is the press: pressed at x 100 and first dragged at x 112, the delta is 12, and
    // later moves count from 112.
    const PointerEventData e = MakeEvent(pointer, position);
    pointer.lastEventPosition = position;
    // Copied, since a handler may change pointers_ and `pointer` lives inside it.
    const Ref<SceneObject> target = pointer.dragTarget;
    Send<IDragHandler>(target, [&e](IDragHandler& h) { h.OnDrag(e); });
}

void PointerDispatcher::Release(Pointer& pointer, glm::vec2 position, bool canceled) {
    const Pointer done = pointer;  // handlers may add pointers and move this one in memory
    // Gone from the list before a handler runs, so the finger no longer counts as down during the
    // calls.
    std::erase_if(pointers_, [&done](const Pointer& p) { return p.id == done.id; });
    const PointerEventData e = MakeEvent(done, position);
    Send<IPointerUpHandler>(done.upTarget, [&e](IPointerUpHandler& h) { h.OnPointerUp(e); });
    // A cancelled touch still sends its up event but cannot click.
    if (canceled || !done.clickTarget) {
        return;
    }
    // Hit-tested after the up handlers ran, so a click handler they switched off gets no click.
    if (FindHandlerObject<IPointerClickHandler>(ObjectAt(position)) == done.clickTarget.Get()) {
        Send<IPointerClickHandler>(done.clickTarget, [&e](IPointerClickHandler& h) { h.OnPointerClick(e); });
    }
}

}  // namespace platform
