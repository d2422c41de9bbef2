/*
 * Plays tweens and callbacks at set times on one shared timeline. The building methods store items
 * and stretch the duration to cover them, while lastStart_ remembers where the latest Append or
 * AppendInterval began so that Join can start there too. Render turns the sequence's time into an
 * eased position and drives each item from it. Building has to be finished before any time has
 * elapsed.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform {

namespace {
// Negative, infinite and NaN times count as 0.
double Seconds(float value) {
    return std::isfinite(value) && value > 0.0f ? value : 0.0;
}
}  // namespace

void Sequence::CheckOpen() const {
    if (Elapsed() > 0.0f || !IsActive()) {
        throw std::logic_error("a sequence cannot change once it has begun to play");
    }
}

void Sequence::Add(double start, Tween& tween) {
    CheckOpen();
    if (&tween == this) {
        throw std::logic_error("a sequence cannot contain itself");
    }
    if (tween.parent_ || tween.Elapsed() > 0.0f || !tween.IsActive()) {
        throw std::logic_error("only a new tween that is in no other sequence can join a sequence");
    }
    // Walks up through all the enclosing sequences, so a cycle is found at any depth.
    for (const Sequence* s = parent_; s; s = s->parent_) {
        if (s == &tween) {
            throw std::logic_error("a sequence cannot contain one of its own parents");
        }
    }
    tween.parent_ = this;
    items_.push_back(Item{start, tween.shared_from_this(), {}, false});
    // The delay counts too: a start of 2 with delay 0.5 and duration 1 ends at 3.5.
    const double end = start + tween.Delay() + tween.Duration();
    SetDuration(static_cast<float>(std::max<double>(Duration(), end)));
}

Sequence& Sequence::Append(Tween& tween) {
    lastStart_ = Duration();
    Add(lastStart_, tween);
    return *this;
}

Sequence& Sequence::Join(Tween& tween) {
    Add(lastStart_, tween);
    return *this;
}

Sequence& Sequence::Insert(float seconds, Tween& tween) {
    Add(Seconds(seconds), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    CheckOpen();
    // A Join after this starts together with the gap, not after it.
    lastStart_ = Duration();
    SetDuration(static_cast<float>(Duration() + Seconds(seconds)));
    return *this;
}

// Leaves lastStart_ alone, so a later Join still lines up with the last Append.
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return InsertCallback(Duration(), std::move(callback));
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
    CheckOpen();
    const double at = Seconds(seconds);
    items_.push_back(Item{at, nullptr, std::move(callback), false});
    SetDuration(static_cast<float>(std::max<double>(Duration(), at)));
    return *this;
}

// Items are visited in the order they were added, not by start time, so callbacks passed in one
// step run in that order.
void Sequence::Render(double seconds) {
    double position = seconds;
    if (seconds >= Duration()) {
        // The end: everything still pending finishes, whatever rounding the float duration had.
        position = 1e30;
    } else if (Duration() > 0.0f) {
        // With InQuad, 2 seconds into a 4 second sequence is position 0.25 * 4 = 1.
        position = EaseValue(GetEase(), static_cast<float>(seconds / Duration())) * Duration();
    }
    // Indexes: items_ is fixed once playing, but a callback may end this sequence.
    for (std::size_t i = 0; i < items_.size(); ++i) {
        Item& item = items_[i];
        if (item.done || position + 1e-9 < item.start) {
            continue;
        }
        if (item.tween) {
            // The child gets time counted from its own start; a false result from GoTo retires it.
            item.done = !item.tween->GoTo(position - item.start);
        } else {
            // Marked before the call, so the callback cannot run again if it leads back into
            // Render.
            item.done = true;
            if (item.callback) {
                item.callback();
            }
        }
        if (!IsActive()) {
            return;
        }
    }
}

}  // namespace platform
