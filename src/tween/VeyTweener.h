#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "tween/ITween.h"
#include "tween/TweenCurve.h"
#include "tween/TweenData.h"

namespace railguard {

// The game's own component tweener: a list of items animated along one shared progress
// from 0 to 1, played once, looped or ping-ponged, forward or backward, with a delay and a
// speed, on scaled or unscaled time. Posing is done by SetProgress; Update moves it on.
class VeyTweener : public platform::Behaviour {
public:
    enum class AnimTypeEnum { One, Loop, PingPong };

    template <class V>
    void VisitFields(V& v) {
        v("speedMultiplier", speedMultiplier_);
        v("animType", animType_);
        v("curve", curve_);
        v("duration", duration_);
        v("delay", delay_);
        v("playOnEnable", playOnEnable_);
        v("target", target_);
        v("ignoreTimescale", ignoreTimescale_);
        v("randomStart", randomStart_);
        v("tweenDataList", tweenDataList_);
    }

    float Progress() const { return progress_; }
    // +1 forward, -1 backward, 0 stopped.
    int Direction() const { return direction_; }
    // Divides the duration.
    float SpeedMultiplier() const { return speedMultiplier_; }
    void SetSpeedMultiplier(float multiplier) { speedMultiplier_ = multiplier; }

    AnimTypeEnum AnimType() const { return animType_; }
    void SetAnimType(AnimTypeEnum type) { animType_ = type; }
    const TweenCurve& Curve() const { return curve_; }
    void SetCurve(TweenCurve curve) { curve_ = std::move(curve); }
    float Duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }
    float Delay() const { return delay_; }
    void SetDelay(float seconds) { delay_ = seconds; }
    bool PlayOnEnable() const { return playOnEnable_; }
    void SetPlayOnEnable(bool play) { playOnEnable_ = play; }
    // None: the tweener's own object.
    platform::Transform* Target() const { return target_.Get(); }
    void SetTarget(platform::Transform* target) { target_ = target; }
    bool IgnoreTimeScale() const { return ignoreTimescale_; }
    void SetIgnoreTimeScale(bool ignore) { ignoreTimescale_ = ignore; }
    bool IsRandomStart() const { return randomStart_; }
    void SetIsRandomStart(bool random) { randomStart_ = random; }
    const std::vector<std::unique_ptr<TweenData>>& TweenDataList() const { return tweenDataList_; }

    float RealDuration() const { return duration_ / speedMultiplier_; }
    bool IsPlaying() const { return direction_ != 0; }

    // Raised when a once-played animation reaches its end; its listeners are then removed.
    platform::Event<>& OnFinish() { return onFinish_; }

    void Play(bool withReset, float startProgress);
    void PlayReverse(bool withReset, float startProgress);
    void PlayDirectly(int dir, bool withReset);
    // Ends playing at once, without the finish event.
    void Stop();
    void SetProgress(float progressValue);
    // Moves playback on by this frame's time; the engine calls it every frame.
    void Update();

    void SetOnFinish(std::function<void()> action);
    void AddOnFinish(std::function<void()> action);
    // `setLast` replaces the last item (the list must not be empty), else appends.
    TweenData& AddTween(std::unique_ptr<TweenData> tweenData, bool setLast);
    TweenData* GetTween(const std::string& tag) const;
    TweenData* GetTween(std::size_t index) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override { Update(); }

private:
    void StartPlaying(int direction);
    bool LaterItemShares(std::size_t index, std::uint64_t channel) const;
    ITween& ApplierOf(TweenData& data);

    float progress_ = 0.0f;
    int direction_ = 0;
    float speedMultiplier_ = 1.0f;
    AnimTypeEnum animType_ = AnimTypeEnum::One;
    TweenCurve curve_;
    float duration_ = 1.0f;
    float delay_ = 0.0f;
    bool playOnEnable_ = true;
    platform::Ref<platform::Transform> target_;
    bool ignoreTimescale_ = false;
    bool randomStart_ = false;
    std::vector<std::unique_ptr<TweenData>> tweenDataList_;
    platform::Event<> onFinish_;
    std::unordered_map<const TweenData*, std::unique_ptr<ITween>> tweens_;
    float delayTimer_ = 0.0f;
    std::unordered_set<std::uint64_t> runningTweenSet_;
};

}  // namespace railguard

template <>
struct platform::EnumNames<railguard::VeyTweener::AnimTypeEnum> {
    static constexpr std::array<std::string_view, 3> names{"One", "Loop", "PingPong"};
};
