#pragma once

#include <vector>

namespace railguard {

// One key of a TweenCurve: the value at a time and the slopes it leaves and enters with.
struct TweenKeyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    template <class V>
    void VisitFields(V& v) {
        v("time", time);
        v("value", value);
        v("inTangent", inTangent);
        v("outTangent", outTangent);
    }
};

// A keyframed curve: cubic Hermite between keys (sorted by time), held at the first and
// last key's value outside them. Without keys it is the straight line from (0, 0) to (1, 1).
class TweenCurve {
public:
    std::vector<TweenKeyframe> keys{{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};

    template <class V>
    void VisitFields(V& v) {
        v("keys", keys);
    }

    float Evaluate(float time) const;
};

}  // namespace railguard
