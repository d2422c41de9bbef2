/*
 * Owns the running tweens and moves them on once a frame. Tweens made during Advance wait in
 * added_ and join tweens_ after the loop, so code that looks for running tweens must search both
 * lists. Ended tweens leave through Prune, which offers them to KeepSpare; To later asks TakeSpare
 * for one of the right type before making a new one.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace platform {

TweenManager::TweenManager(Engine& engine) : engine_(engine) {
    engine_.AddSystem(*this, SystemOrder::Tweens);
}

TweenManager::~TweenManager() {
    engine_.RemoveSystem(*this);
}

// Keeps the list that Advance is walking at a fixed length, so a new tween gets no part of the
// current frame's step.
void TweenManager::Add(std::shared_ptr<Tween> tween) {
    (advancing_ ? added_ : tweens_).push_back(std::move(tween));
}

Sequence& TweenManager::CreateSequence() {
    auto sequence = std::make_shared<Sequence>(Ease::Linear);
    Sequence& ref = *sequence;
    Add(std::move(sequence));
    return ref;
}

void TweenManager::AfterRoutines() {
    const TimeState& time = engine_.GetTime();
    Advance(time.deltaTime, time.unscaledDeltaTime);
}

void TweenManager::Advance(float scaledSeconds, float unscaledSeconds) {
    advancing_ = true;
    // By index: callbacks may kill tweens of this list, and new ones go to added_.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        const std::shared_ptr<Tween> tween = tweens_[i];
        // A tween inside a sequence is moved by that sequence; stepping it here as well would
        // advance it twice.
        if (tween->parent_ || !tween->IsActive()) {
            continue;
        }
        const float step = tween->UpdateTime() == TweenTime::Unscaled ? unscaledSeconds : scaledSeconds;
        tween->GoTo(tween->elapsed_ + step);
    }
    advancing_ = false;
    // Ended tweens stay in the list until here because removing them inside the loop would shift
    // the indexes.
    Prune();
    for (auto& tween : added_) {
        tweens_.push_back(std::move(tween));
    }
    added_.clear();
}

// Packs the running tweens to the front in their old order: A, ended B, C becomes A, C with kept
// at 2. A tween that has joined a sequence is let go here too, since the sequence owns it.
void TweenManager::Prune() {
    std::size_t kept = 0;
    for (std::shared_ptr<Tween>& tween : tweens_) {
        if (tween->parent_ || !tween->IsActive()) {
            KeepSpare(std::move(tween));
        } else {
            tweens_[kept++] = std::move(tween);
        }
    }
    tweens_.resize(kept);
}

// The pointer is moved in, so a use count of 1 means this parameter is the last owner.
void TweenManager::KeepSpare(std::shared_ptr<Tween> tween) {
    // Only an ended tween of the manager's own making that nobody else holds: a sequence
    // owns the tweens added to it, and a caller may keep one to read.
    if (!tween->reusable_ || tween->parent_ || tween->IsActive() || tween.use_count() != 1) {
        return;
    }
    // What it captured is let go now, not when it is next restarted.
    tween->onComplete_ = nullptr;
    tween->targetLife_.reset();
    tween->hasTarget_ = false;
    // The dynamic type, such as Tweener<float>, names the group. To relies on this when it casts a
    // spare to its own type without a check.
    const std::type_info& kind = typeid(*tween);
    auto it =
        std::find_if(spares_.begin(), spares_.end(), [&kind](const Spares& s) { return *s.kind == kind; });
    if (it == spares_.end()) {
        it = spares_.insert(spares_.end(), Spares{&kind, {}});
    }
    // Past the limit the pointer is not stored, and the tween is destroyed on return.
    if (it->tweens.size() < kMaxSparesPerKind) {
        it->tweens.push_back(std::move(tween));
    }
}

std::shared_ptr<Tween> TweenManager::TakeSpare(const std::type_info& kind) {
    for (Spares& spares : spares_) {
        if (*spares.kind == kind && !spares.tweens.empty()) {
            std::shared_ptr<Tween> tween = std::move(spares.tweens.back());
            spares.tweens.pop_back();
            return tween;
        }
    }
    return nullptr;
}

int TweenManager::Kill(const Object& target, bool complete) {
    int count = 0;
    {
        // Matches are collected first because completion callbacks may add tweens and so change
        // the lists being walked.
        std::vector<std::shared_ptr<Tween>> matches;
        for (const auto* list : {&tweens_, &added_}) {
            for (const auto& tween : *list) {
                if (!tween->parent_ && tween->IsActive() && tween->HasTarget(target)) {
                    matches.push_back(tween);
                }
            }
        }
        for (const auto& tween : matches) {
            // A callback of an earlier match may already have ended this one; it is then not
            // counted.
            if (tween->IsActive()) {
                tween->Kill(complete);
                ++count;
            }
        }
    }
    // The killed ones are held by the lists alone again, so they can be kept for reuse.
    if (!advancing_) {
        Prune();
    }
    return count;
}

void TweenManager::KillAll(bool complete) {
    // Works on a copy, so tweens made by completion callbacks are not in it and keep running.
    std::vector<std::shared_ptr<Tween>> all = tweens_;
    all.insert(all.end(), added_.begin(), added_.end());
    for (const auto& tween : all) {
        if (!tween->parent_) {
            tween->Kill(complete);
        }
    }
    if (!advancing_) {
        Prune();
    }
}

std::size_t TweenManager::ActiveCount() const {
    std::size_t count = 0;
    for (const auto* list : {&tweens_, &added_}) {
        count += static_cast<std::size_t>(std::count_if(
            list->begin(), list->end(), [](const auto& t) { return !t->parent_ && t->IsActive(); }));
    }
    return count;
}

}  // namespace platform
