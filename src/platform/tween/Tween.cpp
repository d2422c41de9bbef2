/*
 * Runs the life of a single tween: the setters store its settings, GoTo moves it to a point in
 * time, and Render, supplied by the derived class, shows the result. Elapsed time counts from
 * creation, delay included. A tween leaves Playing for Complete or Killed, and only Restart brings
 * it back.
 */
#include "platform/tween/Tween.h"

#include <cmath>

#include "platform/tween/TweenHandle.h"

namespace platform {

namespace {
float NonNegative(float seconds) {
    return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
}
}  // namespace

Tween::Tween(float duration, Ease ease) : duration_(NonNegative(duration)), ease_(ease) {}

void Tween::Restart(float duration, Ease ease) {
    duration_ = NonNegative(duration);
    delay_ = 0.0f;
    ease_ = ease;
    time_ = TweenTime::Scaled;
    elapsed_ = 0.0;
    state_ = State::Playing;
    hasTarget_ = false;
    target_ = nullptr;
    targetLife_.reset();
    onComplete_ = nullptr;
    parent_ = nullptr;
    // A handle made at generation 3 no longer matches once this reads 4, so it cannot kill the
    // tween's next use.
    ++generation_;
}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = NonNegative(seconds);
    return *this;
}

Tween& Tween::SetUpdate(TweenTime time) {
    time_ = time;
    return *this;
}

Tween& Tween::SetTarget(const Object& target) {
    hasTarget_ = true;
    target_ = &target;
    // The life record is shared and can be read after the target is destroyed; target_ itself is
    // only compared by address.
    targetLife_ = target.Life();
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

bool Tween::HasTarget(const Object& target) const {
    return hasTarget_ && target_ == &target;
}

bool Tween::TargetGone() const {
    return hasTarget_ && !targetLife_->alive;
}

TweenHandle Tween::Handle() {
    return TweenHandle(weak_from_this(), generation_);
}

void Tween::Kill(bool complete) {
    if (state_ != State::Playing) {
        return;
    }
    if (complete) {
        // The same sum as the end in GoTo, so the tween counts as finished there, even if its
        // delay had not yet passed.
        GoTo(static_cast<double>(delay_) + duration_);
    }
    if (state_ == State::Playing) {
        state_ = State::Killed;
    }
}

bool Tween::GoTo(double elapsed) {
    if (state_ != State::Playing) {
        return false;
    }
    if (TargetGone()) {
        state_ = State::Killed;
        return false;
    }
    // Keep this tween alive through callbacks that may drop the last owner (a Kill of the
    // sequence that holds it, for instance).
    const auto self = shared_from_this();
    elapsed_ = elapsed;
    const double end = static_cast<double>(delay_) + duration_;
    // With a delay of 0.5 and a duration of 2, elapsed 0.3 shows nothing, 1.5 renders at 1.0, and
    // 2.7 renders at exactly 2 and completes.
    if (elapsed_ < delay_) {
        return true;
    }
    const bool finished = elapsed_ >= end;
    Render(finished ? duration_ : elapsed_ - delay_);
    if (state_ != State::Playing) {
        return false;  // a callback inside Render ended this tween
    }
    if (!finished) {
        return true;
    }
    // Set before the callback, so a Kill from inside it does nothing. The target is checked again
    // because Render may have destroyed it.
    state_ = State::Complete;
    if (onComplete_ && !TargetGone()) {
        // Moved out first: the callback may set up new tweens, or destroy what this one captured.
        auto callback = std::move(onComplete_);
        callback();
    }
    return false;
}

}  // namespace platform
