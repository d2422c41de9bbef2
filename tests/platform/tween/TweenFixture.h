#pragma once

#include "platform/core/Transform.h"
#include "platform/tween/TweenManager.h"
#include "support/EngineFixture.h"

namespace testsupport {

// An engine with its tween manager; frames of 0.1 s make tween times easy to follow.
class TweenFixture : public EngineFixture {
protected:
    static constexpr float kTenth = 0.1f;

    platform::TweenManager& tweens() { return engine().Global<platform::TweenManager>(); }
    void Tenths(int count) { Frames(count, kTenth); }
    platform::Tweener<float>& FloatTween(float& value, float end, float duration) {
        auto& t =
            tweens().To<float>([&value] { return value; }, [&value](float v) { value = v; }, end, duration);
        t.SetEase(platform::Ease::Linear);
        return t;
    }
};

}  // namespace testsupport
