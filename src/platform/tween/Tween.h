#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/Object.h"
#include "platform/tween/Ease.h"

namespace platform {

class Sequence;
class TweenHandle;
class TweenManager;

// Which clock drives a tween: scaled game time stops with a time scale of 0, unscaled time
// follows the real frame time.
enum class TweenTime { Scaled, Unscaled };

// A change of something over time: a value tween (Tweener) or a timeline of them (Sequence).
// Tweens are owned by the TweenManager (or by the sequence they were added to), start
// playing when made, and end by completing, by Kill, or silently when their target is
// destroyed. A Tween& is for setting the tween up now; keep a TweenHandle across frames.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetEase(Ease ease);
    // Seconds before the tween starts; its start value is read when the delay has passed.
    Tween& SetDelay(float seconds);
    // Ignored inside a sequence, whose clock drives it.
    Tween& SetUpdate(TweenTime time);
    // Once the target is destroyed the tween ends without touching it or completing.
    Tween& SetTarget(const Object& target);
    Tween& OnComplete(std::function<void()> callback);

    // Ends the tween now; with `complete` it first jumps to its end and calls OnComplete.
    void Kill(bool complete = false);

    bool IsActive() const { return state_ == State::Playing; }
    bool IsComplete() const { return state_ == State::Complete; }
    float Duration() const { return duration_; }
    float Delay() const { return delay_; }
    float Elapsed() const { return static_cast<float>(elapsed_); }
    Ease GetEase() const { return ease_; }
    TweenTime UpdateTime() const { return time_; }
    bool IsInSequence() const { return parent_ != nullptr; }
    bool HasTarget(const Object& target) const;

    TweenHandle Handle();

protected:
    Tween(float duration, Ease ease);
    // Makes a finished tween new again, as if just made with these; handles to what it was
    // read as ended.
    void Restart(float duration, Ease ease);

    // Shows the tween at `seconds` after its delay ended (0 to Duration(), or beyond for the
    // eased overshoot of a sequence); called only once the delay has passed.
    virtual void Render(double seconds) = 0;
    void SetDuration(float duration) { duration_ = duration; }

private:
    friend class TweenManager;
    friend class Sequence;
    friend class TweenHandle;

    enum class State { Playing, Complete, Killed };

    // Moves the tween to `elapsed` seconds since it was made (delay included). Returns false
    // once it has ended.
    bool GoTo(double elapsed);
    bool TargetGone() const;

    float duration_;
    float delay_ = 0.0f;
    Ease ease_;
    TweenTime time_ = TweenTime::Scaled;
    double elapsed_ = 0.0;
    State state_ = State::Playing;
    bool hasTarget_ = false;
    const Object* target_ = nullptr;
    std::shared_ptr<ObjectLife> targetLife_;
    std::function<void()> onComplete_;
    Sequence* parent_ = nullptr;
    std::uint64_t generation_ = 0;  // how many times it was restarted
    bool reusable_ = false;         // the manager made it and may restart it once it has ended
};

}  // namespace platform
