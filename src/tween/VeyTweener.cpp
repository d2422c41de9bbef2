/*
 * Drives a list of tween items from one shared progress value. The play methods can pose a
 * starting point, then set the direction and refill the delay. Update moves the progress by frame
 * time and, at either end, turns round, starts over or stops. SetProgress poses the items in list
 * order and also works without playing. Appliers are made on first use and stored by item address,
 * so an item that leaves the list must take its applier with it.
 */
#include "tween/VeyTweener.h"

#include <algorithm>
#include <stdexcept>

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "tween/TweenAppliers.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<VeyTweener> kRegistration("VeyTweener");
}

void VeyTweener::Play(bool withReset, float startProgress) {
    if (withReset) {
        SetProgress(startProgress);
    }
    StartPlaying(1);
}

void VeyTweener::PlayReverse(bool withReset, float startProgress) {
    if (withReset) {
        SetProgress(startProgress);
    }
    StartPlaying(-1);
}

void VeyTweener::PlayDirectly(int dir, bool withReset) {
    const int direction = dir < 0 ? -1 : 1;
    if (withReset) {
        SetProgress(direction < 0 ? 1.0f : 0.0f);
    }
    StartPlaying(direction);
}

void VeyTweener::StartPlaying(int direction) {
    delayTimer_ = delay_;
    direction_ = direction;
    // Enabling plays from the enable start value when PlayOnEnable is set, which wins.
    if (!Enabled()) {
        SetEnabled(true);
    }
}

void VeyTweener::Stop() {
    // The direction is cleared before disabling, so that OnDisable does not take the tweener for a
    // playing one and jump to the end.
    direction_ = 0;
    if (!playOnEnable_ && Enabled()) {
        SetEnabled(false);
    }
}

void VeyTweener::OnEnable() {
    if (playOnEnable_) {
        Play(true, randomStart_ ? GetEngine().GetRandom().Range(0.0f, 1.0f) : 0.0f);
    }
}

void VeyTweener::OnDisable() {
    if (animType_ == AnimTypeEnum::One && IsPlaying()) {
        // A one-time animation cut short is posed at the end it was heading for: 1 when forward,
        // and 0 when backward because SetProgress clamps the -1. The finish event is not raised.
        SetProgress(static_cast<float>(direction_));
        Stop();
    }
}

void VeyTweener::Update() {
    if (direction_ == 0 || RealDuration() == 0.0f) {
        return;
    }
    const platform::TimeState& time = GetEngine().GetTime();
    const float dt = ignoreTimescale_ ? time.unscaledDeltaTime : time.deltaTime;
    if (dt == 0.0f) {
        return;
    }
    // Time left over when the delay runs out is dropped. With a delay of 0.05 and frames of 0.02,
    // three frames wait and the fourth moves.
    if (delayTimer_ > 0.0f) {
        delayTimer_ -= dt;
        return;
    }
    SetProgress(progress_ + dt / RealDuration() * static_cast<float>(direction_));
    // The exact comparison works because SetProgress clamps to exactly 0 or 1.
    if (progress_ != 1.0f && progress_ != 0.0f) {
        return;
    }
    switch (animType_) {
        case AnimTypeEnum::PingPong:
            direction_ = -direction_;
            break;
        case AnimTypeEnum::Loop:
            delayTimer_ = delay_;
            // Going forward 1 becomes 0, and going backward 0 becomes 1. Only the number changes,
            // so the end pose stays visible through the delay.
            progress_ -= static_cast<float>(direction_);
            break;
        case AnimTypeEnum::One: {
            // Stopping comes before the event, so a listener that calls Play is not stopped again
            // afterwards.
            Stop();
            // Listeners are one-shot: those added while it is raised wait for the next end.
            platform::Event<> finished = onFinish_;
            onFinish_.Clear();
            finished.Raise();
            break;
        }
    }
}

void VeyTweener::SetProgress(float progressValue) {
    progress_ = std::clamp(progressValue, 0.0f, 1.0f);
    runningTweenSet_.clear();
    for (std::size_t i = 0; i < tweenDataList_.size(); ++i) {
        TweenData& item = *tweenDataList_[i];
        platform::Transform* object = item.overrideTarget ? item.target.Get() : target_.Get();
        if (!object) {
            object = &GetTransform();
        }
        const float left = item.overrideScopes ? item.leftEdge : 0.0f;
        const float right = item.overrideScopes ? item.rightEdge : 1.0f;
        const std::uint64_t channel = item.ChannelKey();
        if (progress_ < left || progress_ > right) {
            // Two fillEmpty items of one channel with windows 0..0.4 and 0.6..1 show this at 0.5:
            // the first yields to the later one, which then shows its start.
            if (!item.fillEmpty || runningTweenSet_.contains(channel) || LaterItemShares(i, channel)) {
                continue;
            }
        }
        // A window of 0.2..0.6 at progress 0.3 gives 0.25. Equal edges would divide by zero, so
        // they take the curve's start.
        const float t = left == right ? 0.0f : std::clamp((progress_ - left) / (right - left), 0.0f, 1.0f);
        const float value = (item.overrideCurve ? item.curve : curve_).Evaluate(t);
        ApplierOf(item).ApplyValue(*object, item, value);
        runningTweenSet_.insert(channel);
    }
}

bool VeyTweener::LaterItemShares(std::size_t index, std::uint64_t channel) const {
    for (std::size_t j = index + 1; j < tweenDataList_.size(); ++j) {
        if (tweenDataList_[j]->ChannelKey() == channel) {
            return true;
        }
    }
    return false;
}

ITween& VeyTweener::ApplierOf(TweenData& data) {
    // The kind is read only when the applier is made; changing an item's type afterwards does not
    // replace it.
    std::unique_ptr<ITween>& applier = tweens_[&data];
    if (!applier) {
        applier = MakeTweenApplier(data.Type());
    }
    return *applier;
}

void VeyTweener::SetOnFinish(std::function<void()> action) {
    onFinish_.Clear();
    onFinish_.Subscribe(std::move(action));
}

void VeyTweener::AddOnFinish(std::function<void()> action) {
    onFinish_.Subscribe(std::move(action));
}

TweenData& VeyTweener::AddTween(std::unique_ptr<TweenData> tweenData, bool setLast) {
    if (!tweenData) {
        throw std::logic_error("VeyTweener::AddTween needs an item");
    }
    if (setLast) {
        if (tweenDataList_.empty()) {
            throw std::logic_error("VeyTweener::AddTween cannot replace the last item of an empty list");
        }
        // This must come before the old item is freed: a later item could be allocated at the same
        // address and would inherit an applier of the wrong kind.
        tweens_.erase(tweenDataList_.back().get());
        tweenDataList_.back() = std::move(tweenData);
    } else {
        tweenDataList_.push_back(std::move(tweenData));
    }
    return *tweenDataList_.back();
}

TweenData* VeyTweener::GetTween(const std::string& tag) const {
    for (const auto& item : tweenDataList_) {
        if (item->tag == tag) {
            return item.get();
        }
    }
    return nullptr;
}

TweenData* VeyTweener::GetTween(std::size_t index) const {
    return index < tweenDataList_.size() ? tweenDataList_[index].get() : nullptr;
}

}  // namespace railguard
