#pragma once

#include <cstdint>
#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "tween/TweenCurve.h"
#include "tween/TweenKind.h"

namespace railguard {

class VeyTweener;

// One item of a VeyTweener: which property of which object it drives, between which values,
// over which window of the tweener's progress and through which curve.
class TweenData {
public:
    TweenData() = default;
    explicit TweenData(TweenKind kind) : type(kind) {}

    TweenKind Type() const { return type; }
    // Items of one channel drive the same property of the same object: the kind, with the
    // item's own target when it has one.
    std::uint64_t ChannelKey() const;

    template <class V>
    void VisitFields(V& v) {
        v("type", type);
        v("tag", tag);
        v("addMode", addMode);
        v("fromVector3", fromVector3);
        v("toVector3", toVector3);
        v("fromColor", fromColor);
        v("toColor", toColor);
        v("fromFloat", fromFloat);
        v("toFloat", toFloat);
        v("leftEdge", leftEdge);
        v("rightEdge", rightEdge);
        v("target", target);
        v("curve", curve);
        v("linkedTweener", linkedTweener);
        v("overrideTarget", overrideTarget);
        v("overrideScopes", overrideScopes);
        v("overrideCurve", overrideCurve);
        v("fillEmpty", fillEmpty);
    }

    TweenKind type = TweenKind::Position;
    std::string tag;
    // Position only: added to the position the object has.
    bool addMode = false;
    glm::vec3 fromVector3{0.0f};
    glm::vec3 toVector3{0.0f};
    // Red, green, blue, alpha as 0..255.
    glm::vec4 fromColor{255.0f};
    glm::vec4 toColor{255.0f};
    float fromFloat = 0.0f;
    float toFloat = 0.0f;
    float leftEdge = 0.0f;
    float rightEdge = 1.0f;
    platform::Ref<platform::Transform> target;
    TweenCurve curve;
    platform::Ref<VeyTweener> linkedTweener;
    // Action only: raised with the curve's value.
    platform::Event<float> processEvent;
    bool overrideTarget = false;
    bool overrideScopes = false;
    bool overrideCurve = false;
    // Outside its window the item still shows its nearest end when no other item of its
    // channel applies.
    bool fillEmpty = false;
};

}  // namespace railguard
