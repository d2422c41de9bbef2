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
        if (tween->parent_ || !tween->IsActive()) {
            continue;
        }
        const float step = tween->UpdateTime() == TweenTime::Unscaled ? unscaledSeconds : scaledSeconds;
        tween->GoTo(tween->elapsed_ + step);
    }
    advancing_ = false;
    Prune();
    for (auto& tween : added_) {
        tweens_.push_back(std::move(tween));
    }
    added_.clear();
}

void TweenManager::Prune() {
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return t->parent_ || !t->IsActive(); });
}

int TweenManager::Kill(const Object& target, bool complete) {
    std::vector<std::shared_ptr<Tween>> matches;
    for (const auto* list : {&tweens_, &added_}) {
        for (const auto& tween : *list) {
            if (!tween->parent_ && tween->IsActive() && tween->HasTarget(target)) {
                matches.push_back(tween);
            }
        }
    }
    int count = 0;
    for (const auto& tween : matches) {
        if (tween->IsActive()) {
            tween->Kill(complete);
            ++count;
        }
    }
    if (!advancing_) {
        Prune();
    }
    return count;
}

void TweenManager::KillAll(bool complete) {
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
