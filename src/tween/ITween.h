#pragma once

namespace platform {
class Transform;
}

namespace railguard {

class TweenData;

// Applies one tween item's value to an object. Each applier belongs to one item and may
// keep what it found on the last object it was given.
class ITween {
public:
    virtual ~ITween() = default;
    // `value` is the curve's output: 0..1 normally, beyond it where the curve overshoots.
    virtual void ApplyValue(platform::Transform& target, TweenData& data, float value) = 0;
};

}  // namespace railguard
