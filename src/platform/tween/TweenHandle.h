#pragma once

#include <memory>

#include "platform/tween/Tween.h"

namespace platform {

// A reference to a tween that may be kept across frames: it reads as inactive once the
// tween has ended, however it ended.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

    bool IsActive() const {
        auto t = tween_.lock();
        return t && t->IsActive();
    }
    void Kill(bool complete = false) const {
        if (auto t = tween_.lock()) {
            t->Kill(complete);
        }
    }
    // The tween while it still exists, else none.
    std::shared_ptr<Tween> Get() const { return tween_.lock(); }

private:
    std::weak_ptr<Tween> tween_;
};

}  // namespace platform
