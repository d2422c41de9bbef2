#include "tween/TweenData.h"

#include <functional>

namespace railguard {

std::uint64_t TweenData::ChannelKey() const {
    const auto kind = static_cast<std::uint64_t>(type);
    const platform::Transform* own = overrideTarget ? target.Get() : nullptr;
    if (!own) {
        return kind;
    }
    // Mixed with the kind so that no target's key equals a bare kind's.
    return (std::hash<const void*>{}(own)*16u + kind + 1u) | (std::uint64_t{1} << 63);
}

}  // namespace railguard
