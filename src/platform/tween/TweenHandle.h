#pragma once

#include <cstdint>
#include <memory>

#include "platform/tween/Tween.h"

namespace platform {

// A reference to a tween that may be kept across frames: it reads as inactive once the
// tween has ended, however it ended.
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(std::weak_ptr<Tween> tween, std::uint64_t generation)
        : tween_(std::move(tween)), generation_(generation) {}

    bool IsActive() const {
        auto t = Get();
        return t && t->IsActive();
    }
    void Kill(bool complete = false) const {
        if (auto t = Get()) {
            t->Kill(complete);
        }
    }
    // The tween while it still exists, else none. A tween the manager restarted for another
    // use is no longer the one this handle was given.
    std::shared_ptr<Tween> Get() const {
        auto t = tween_.lock();
        return t && t->generation_ == generation_ ? t : nullptr;
    }

private:
    std::weak_ptr<Tween> tween_;
    std::uint64_t generation_ = 0;
};

}  // namespace platform
