#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace platform {

// A timeline of tweens, callbacks and pauses that plays as one tween. Tweens added to it
// leave the manager's care and are driven by the sequence's clock; their delays count as
// part of their place on the timeline. Build a sequence in the frame it is made: adding
// to it once it has begun to play is an error (std::logic_error).
class Sequence final : public Tween {
public:
    explicit Sequence(Ease ease) : Tween(0.0f, ease) {}

    // After everything added so far.
    Sequence& Append(Tween& tween);
    // At the same time as the last appended tween (or interval).
    Sequence& Join(Tween& tween);
    // At `seconds` from the sequence's start.
    Sequence& Insert(float seconds, Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float seconds, std::function<void()> callback);

    std::size_t ItemCount() const { return items_.size(); }

protected:
    void Render(double seconds) override;

private:
    struct Item {
        double start = 0.0;
        std::shared_ptr<Tween> tween;  // none for a callback
        std::function<void()> callback;
        bool done = false;
    };

    void Add(double start, Tween& tween);
    void CheckOpen() const;

    std::vector<Item> items_;
    double lastStart_ = 0.0;
};

}  // namespace platform
