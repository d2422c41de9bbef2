#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/services/Device.h"
#include "platform/tween/Ease.h"
#include "platform/tween/EaseNames.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "ui/UIItemHandler.h"

namespace railguard {

// The vertical carousel of the hangar's candidates (carriages or items) at one edited place
// of the train: the browsed candidate stands in the place, the next one waits one `offset`
// away. It shares the hangar's candidate list, in which the element installed at the edited
// place sits while that place is edited. The carriage and module selectors build on it and
// decide what showing a candidate, the buttons and uninstalling mean for their kind.
template <class T>
class CandidateCarousel : public platform::Behaviour {
public:
    using List = std::vector<platform::Ref<T>>;
    using InstallPredicate = std::function<bool(const T&, int)>;

    platform::Ref<UIItemHandler> uiElement;
    // Seconds of every carousel move and punch.
    float swapDuration = 0.3f;
    platform::Ease swapEase = platform::Ease::Linear;
    // Only its Y is animated: a vertical step.
    glm::vec3 offset{0.0f, 1.0f, 0.0f};

    template <class V>
    void VisitFields(V& v) {
        v("uiElement", uiElement);
        v("swapDuration", swapDuration);
        v("swapEase", swapEase);
        v("offset", offset);
    }

    // Hides every candidate and stops its tweens without completing them.
    void HideAll() {
        for (const auto& ref : Candidates()) {
            if (T* candidate = ref.Get()) {
                StopTweens(*candidate);
                ShowCandidate(*candidate, false);
            }
        }
    }

    // Starts editing a place: the element installed there (none when empty) joins the front
    // of the list and is browsed first.
    void SetElement(T* element, glm::vec3 position, int positionIndex) {
        installed_ = element;
        basePosition_ = position;
        positionIndex_ = positionIndex;
        if (element && available_) {
            available_->insert(available_->begin(), platform::Ref<T>(element));
        }
        selectedIndex_ = 0;
        SetButtons();
        if (!element) {
            if (T* first = At(0)) {
                StopTweens(*first);
                ShowCandidate(*first, true);
                Place(*first, basePosition_);
            }
        }
        if (T* waiting = At(1)) {
            StopTweens(*waiting);
            ShowCandidate(*waiting, true);
            Place(*waiting, basePosition_ + offset);
        }
    }

    void ShowUI(bool active) {
        if (uiElement) {
            uiElement->GetSceneObject().SetActive(active);
        }
    }

    const std::shared_ptr<List>& AvailableList() const { return available_; }
    int SelectedIndex() const { return selectedIndex_; }
    // None when the index is outside the list.
    T* Selected() const { return At(selectedIndex_); }
    int PositionIndex() const { return positionIndex_; }
    glm::vec3 BasePosition() const { return basePosition_; }
    T* Installed() const { return installed_.Get(); }
    bool IsPlaceEmpty() const { return Installed() == nullptr; }

protected:
    virtual void ShowCandidate(T& candidate, bool active) = 0;
    virtual void SetButtons() = 0;
    virtual void Uninstall() = 0;
    virtual void RaiseSelect(T* candidate) = 0;
    virtual void RaiseInstall(T& candidate, int positionIndex) = 0;
    virtual void RaiseSwap(int fromPositionIndex, int toPositionIndex) = 0;

    // Takes the list and the install rule (none allows every install), hides every candidate
    // and binds the panel.
    void Attach(std::shared_ptr<List> available, InstallPredicate canInstall) {
        available_ = std::move(available);
        canInstall_ = std::move(canInstall);
        HideAll();
        if (uiElement) {
            uiElement->Init(Bound(&CandidateCarousel::OnNext), Bound(&CandidateCarousel::OnPrevious),
                            Bound(&CandidateCarousel::SwapLeft), Bound(&CandidateCarousel::SwapRight));
        }
        SetButtons();
    }

    // Takes the element installed at the edited place out of the list again, after `restore`
    // has put it back where it belongs.
    void RemoveInstalled(const std::function<void(T&)>& restore) {
        T* installed = Installed();
        if (!installed) {
            return;
        }
        StopTweens(*installed);
        restore(*installed);
        if (available_) {
            std::erase_if(*available_,
                          [installed](const platform::Ref<T>& r) { return r.Get() == installed; });
        }
    }

    void OnNext() {
        const int count = Count();
        if (selectedIndex_ + 1 < count) {
            if (T* leaving = Selected()) {
                StopTweens(*leaving);
                HideWhenDone(MoveY(*leaving, basePosition_.y - offset.y), *leaving);
            }
            ++selectedIndex_;
            if (T* arriving = Selected()) {
                StopTweens(*arriving);
                ShowCandidate(*arriving, true);
                MoveY(*arriving, basePosition_.y);
            }
            if (T* waiting = At(selectedIndex_ + 1)) {
                StopTweens(*waiting);
                ShowCandidate(*waiting, true);
                Place(*waiting, basePosition_ + 2.0f * offset);
                MoveY(*waiting, basePosition_.y + offset.y);
            }
            RaiseSelect(Selected());
            SetButtons();
        } else if (T* last = Selected()) {
            Place(*last, basePosition_);
            StopTweens(*last);
            Punch(*last, {0.0f, 0.5f, 0.0f});
        }
    }

    void OnPrevious() {
        if (selectedIndex_ > 0 && selectedIndex_ <= Count()) {
            if (T* leaving = Selected()) {
                StopTweens(*leaving);
                MoveY(*leaving, basePosition_.y + offset.y);
            }
            --selectedIndex_;
            if (T* arriving = Selected()) {
                StopTweens(*arriving);
                ShowCandidate(*arriving, true);
                Place(*arriving, basePosition_ - offset);
                MoveY(*arriving, basePosition_.y);
            }
            if (T* waiting = At(selectedIndex_ + 2)) {
                StopTweens(*waiting);
                HideWhenDone(MoveY(*waiting, basePosition_.y + 2.0f * offset.y), *waiting);
            }
            RaiseSelect(Selected());
            SetButtons();
        } else if (T* first = Selected()) {
            Place(*first, basePosition_);
            StopTweens(*first);
            Punch(*first, {0.0f, -0.5f, 0.0f});
        }
    }

    void Install() {
        T* candidate = Selected();
        if (!candidate) {
            return;
        }
        Place(*candidate, basePosition_);
        StopTweens(*candidate);
        if (canInstall_ && !canInstall_(*candidate, positionIndex_)) {
            Punch(*candidate, {1.0f, 0.0f, 0.0f});
            GetEngine().template Global<platform::Device>().Vibrate();
            return;
        }
        Punch(*candidate, {0.0f, 1.0f, 0.0f});
        installed_ = candidate;
        RaiseInstall(*candidate, positionIndex_);
        SetButtons();
    }

    // Toward the rear.
    void SwapLeft() { RaiseSwap(positionIndex_, positionIndex_ + 1); }
    // Toward the locomotive.
    void SwapRight() { RaiseSwap(positionIndex_, positionIndex_ - 1); }

    void ClearInstalled() { installed_ = nullptr; }
    // A button action that calls `method` while this carousel lives; the panel may outlive it.
    template <class Self>
    std::function<void()> Bound(void (Self::*method)()) {
        platform::Ref<Self> self(static_cast<Self*>(this));
        return [self, method] {
            if (Self* carousel = self.Get()) {
                (carousel->*method)();
            }
        };
    }
    bool SelectionInList() const { return selectedIndex_ >= 0 && selectedIndex_ < Count(); }

private:
    const List& Candidates() const {
        static const List kNone;
        return available_ ? *available_ : kNone;
    }
    int Count() const { return static_cast<int>(Candidates().size()); }
    T* At(int index) const {
        return index >= 0 && index < Count() ? Candidates()[static_cast<std::size_t>(index)].Get() : nullptr;
    }

    void StopTweens(T& candidate) {
        GetEngine().template Global<platform::TweenManager>().Kill(candidate.GetTransform());
    }
    static void Place(T& candidate, glm::vec3 position) { candidate.GetTransform().SetPosition(position); }
    platform::Tween& MoveY(T& candidate, float y) {
        return platform::TransformTweens::MoveY(candidate.GetTransform(), y, swapDuration).SetEase(swapEase);
    }
    // Either may be gone by the time the move ends.
    void HideWhenDone(platform::Tween& move, T& candidate) {
        platform::Ref<CandidateCarousel> self(this);
        platform::Ref<T> hidden(&candidate);
        move.OnComplete([self, hidden] {
            CandidateCarousel* carousel = self.Get();
            T* c = hidden.Get();
            if (carousel && c) {
                carousel->ShowCandidate(*c, false);
            }
        });
    }
    void Punch(T& candidate, glm::vec3 punch) {
        platform::TransformTweens::PunchPosition(candidate.GetTransform(), punch, swapDuration);
    }

    std::shared_ptr<List> available_;
    InstallPredicate canInstall_;
    int selectedIndex_ = 0;
    int positionIndex_ = 0;
    glm::vec3 basePosition_{0.0f};
    platform::Ref<T> installed_;
};

}  // namespace railguard
