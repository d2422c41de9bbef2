/*
 * Turns a curve value into a change on a scene object, with one small class per kind of item and a
 * factory at the end that picks the class. The position, size, colour and alpha appliers remember
 * the component found on their last target and look again when the target changes, which pays off
 * while each applier serves a single item. Rotation and scale write straight to the transform. The
 * link and action appliers ignore the target and hand the value to another tweener or to
 * listeners. Colour and alpha clamp the value to 0..1, while position, rotation, scale and size
 * follow an overshooting curve past their ends.
 */
#include "tween/TweenAppliers.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtx/rotate_vector.hpp>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "tween/TweenData.h"
#include "tween/VeyTweener.h"

namespace railguard {

namespace {

// There is no clamp here: from 10 to 20, a value of 1.2 gives 22. Callers that need to stay
// between the ends clamp the value first.
template <class T>
T Lerp(const T& from, const T& to, float value) {
    return from + (to - from) * value;
}

// The direction turns by `value` times the angle between the two vectors, past either end
// when `value` is outside 0..1; the length changes linearly.
glm::vec3 SlerpUnclamped(glm::vec3 from, glm::vec3 to, float value) {
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    const float length = Lerp(fromLength, toLength, value);
    // A vector of no length has no direction, and dividing by its length below would give NaN. The
    // straight line covers such cases: (0, 0, 0) to (0, 90, 0) at 0.5 gives (0, 45, 0).
    if (fromLength < 1e-6f || toLength < 1e-6f) {
        return Lerp(from, to, value);
    }
    const glm::vec3 a = from / fromLength;
    const glm::vec3 b = to / toLength;
    // Rounding can leave the dot product of two unit vectors slightly beyond 1, where acos returns
    // NaN, hence the clamp.
    const float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
    glm::vec3 axis = glm::cross(a, b);
    // Parallel vectors have a cross product near zero that cannot be normalized into an axis. This
    // holds for both equal and opposite directions, so the angle tells them apart.
    if (glm::length(axis) < 1e-6f) {
        if (angle < 1e-3f) {
            return a * length;
        }
        // Opposite directions: turn about any axis square to them.
        axis = glm::cross(a, std::abs(a.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0));
    }
    // From (0, 90, 0) to (90, 0, 0) at 0.5 this turns by 45 degrees and keeps the length 90,
    // giving about (63.6, 63.6, 0) where a straight line would give (45, 45, 0).
    return glm::rotate(a, angle * value, glm::normalize(axis)) * length;
}

// Remembers what it found on the last object, so posing an unchanged object looks nothing up.
template <class Found>
class CachedLookup {
public:
    template <class Find>
    Found* On(platform::Transform& target, Find&& find) {
        // A failed search is remembered as well, so a component added later to the same target
        // goes unnoticed until the applier has been given another target.
        if (last_.Get() != &target) {
            last_ = &target;
            found_ = find(target.GetSceneObject());
        }
        return found_.Get();
    }

private:
    platform::Ref<platform::Transform> last_;
    platform::Ref<Found> found_;
};

platform::RectTransform* FindRect(platform::SceneObject& object) {
    return object.GetComponent<platform::RectTransform>();
}

class TweenPosition final : public ITween {
public:
    void ApplyValue(platform::Transform& target, TweenData& data, float value) override {
        const glm::vec3 v = Lerp(data.fromVector3, data.toVector3, value);
        // An object with a layout box is moved by its anchored position, and z is dropped; others
        // use the local position. With addMode the value is added to wherever the object stands at
        // this call, so two calls with an x of 3 move it by 6.
        if (platform::RectTransform* rect = rect_.On(target, FindRect)) {
            const glm::vec2 at(v.x, v.y);
            rect->anchoredPosition = data.addMode ? rect->anchoredPosition + at : at;
        } else {
            target.SetLocalPosition(data.addMode ? target.LocalPosition() + v : v);
        }
    }

private:
    CachedLookup<platform::RectTransform> rect_;
};

class TweenRotation final : public ITween {
public:
    void ApplyValue(platform::Transform& target, TweenData& data, float value) override {
        // The three angles are treated as one vector and turned along an arc, so the angles in
        // between can differ from a blend of each angle on its own.
        target.SetLocalEulerAngles(SlerpUnclamped(data.fromVector3, data.toVector3, value));
    }
};

class TweenScale final : public ITween {
public:
    void ApplyValue(platform::Transform& target, TweenData& data, float value) override {
        target.SetLocalScale(Lerp(data.fromVector3, data.toVector3, value));
    }
};

// Width (axis 0) or height (axis 1) of a layout box.
template <int Axis>
class TweenSize final : public ITween {
public:
    void ApplyValue(platform::Transform& target, TweenData& data, float value) override {
        // Only one component of the size is written, so a width item and a height item can drive
        // the same box together. A target without a layout box is left alone, with no message.
        if (platform::RectTransform* rect = rect_.On(target, FindRect)) {
            rect->sizeDelta[Axis] = Lerp(data.fromFloat, data.toFloat, value);
        }
    }

private:
    CachedLookup<platform::RectTransform> rect_;
};

class TweenColor final : public ITween {
public:
    void ApplyValue(platform::Transform& target, TweenData& data, float value) override {
        if (last_.Get() != &target) {
            last_ = &target;
            graphic_ = target.GetSceneObject().GetComponent<platform::Graphic>();
            // The sprite is looked up only when there is no graphic, so at most one of the two is
            // set and a graphic wins.
            sprite_ = graphic_ ? nullptr : target.GetSceneObject().GetComponent<platform::SpriteRenderer>();
        }
        platform::Graphic* graphic = graphic_.Get();
        platform::SpriteRenderer* sprite = sprite_.Get();
        if (!graphic && !sprite) {
            platform::Log::Error("VeyTweener.TweenColor: Gameobject must has Graphic or SpriteRenderer");
            return;
        }
        const float t = std::clamp(value, 0.0f, 1.0f);
        glm::vec4 color;
        for (int c = 0; c < 4; ++c) {
            const float from = data.fromColor[c];
            const float to = data.toColor[c];
            // Channels are cut down to whole steps of 0..255 before scaling to 0..1: from 0 to 255
            // at 0.5 gives 127.5, then 127, then about 0.498.
            color[c] = std::clamp(std::floor(from + (to - from) * t), 0.0f, 255.0f) / 255.0f;
        }
        (graphic ? graphic->color : sprite->color) = color;
    }

private:
    platform::Ref<platform::Transform> last_;
    platform::Ref<platform::Graphic> graphic_;
    platform::Ref<platform::SpriteRenderer> sprite_;
};

class TweenAlpha final : public ITween {
public:
    void ApplyValue(platform::Transform& target, TweenData& data, float value) override {
        if (last_.Get() != &target) {
            last_ = &target;
            platform::SceneObject& object = target.GetSceneObject();
            group_ = object.GetComponent<platform::CanvasGroup>();
            graphic_ = group_ ? nullptr : object.GetComponent<platform::Graphic>();
            // An object with neither component is given a canvas group, so posing an alpha item
            // can change the object's set of components.
            if (!group_ && !graphic_) {
                group_ = &object.AddComponent<platform::CanvasGroup>();
            }
        }
        // From 0.2 to 1 a value of 0.5 gives 0.6, and an overshooting 1.3 still gives 1.
        const float alpha = data.fromFloat + std::clamp(value, 0.0f, 1.0f) * (data.toFloat - data.fromFloat);
        if (platform::CanvasGroup* group = group_.Get()) {
            group->SetAlpha(alpha);
        } else if (platform::Graphic* graphic = graphic_.Get()) {
            graphic->color.w = alpha;
        } else {
            // The lookup leaves one of the two set, so this is reached only when the remembered
            // component no longer resolves.
            platform::Log::Error(
                "VeyTweener.TweenAlpha: Gameobject ({}) must have CanvasGroup or any Graphic for "
                "changing Alpha",
                target.GetSceneObject().Name());
        }
    }

private:
    platform::Ref<platform::Transform> last_;
    platform::Ref<platform::CanvasGroup> group_;
    platform::Ref<platform::Graphic> graphic_;
};

// The value becomes the other tweener's progress, which that tweener then shapes with its own
// curve and windows. Links must not lead back to a tweener being posed, because SetProgress would
// call itself without end.
class TweenLink final : public ITween {
public:
    void ApplyValue(platform::Transform& /*target*/, TweenData& data, float value) override {
        if (VeyTweener* linked = data.linkedTweener.Get()) {
            linked->SetProgress(value);
        }
    }
};

// Listeners are called on every pose that reaches the item, even if the value is the same as last
// time.
class TweenAction final : public ITween {
public:
    void ApplyValue(platform::Transform& /*target*/, TweenData& data, float value) override {
        data.processEvent.Raise(value);
    }
};

}  // namespace

std::unique_ptr<ITween> MakeTweenApplier(TweenKind kind) {
    switch (kind) {
        case TweenKind::Position:
            return std::make_unique<TweenPosition>();
        case TweenKind::Rotation:
            return std::make_unique<TweenRotation>();
        case TweenKind::Scale:
            return std::make_unique<TweenScale>();
        case TweenKind::Width:
            return std::make_unique<TweenSize<0>>();
        case TweenKind::Height:
            return std::make_unique<TweenSize<1>>();
        case TweenKind::Color:
            return std::make_unique<TweenColor>();
        case TweenKind::Alpha:
            return std::make_unique<TweenAlpha>();
        case TweenKind::Link:
            return std::make_unique<TweenLink>();
        case TweenKind::Action:
            return std::make_unique<TweenAction>();
    }
    // Each enumerator returns above, so only a number outside the enum gets here. A new kind needs
    // its own case.
    throw std::logic_error("a tween item of an unknown kind");
}

}  // namespace railguard
