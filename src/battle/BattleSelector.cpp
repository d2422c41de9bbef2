/*
 * Keeps one weapon selection for the scene and a set of pooled marks that follows it. Select
 * stores the finder, marks its possible targets and watches its unit for death; SetTarget then
 * passes a chosen target to that finder. HighlightTargets brings activeTargetsMark_ in line with
 * the finder's current targets, and UpdateMarks places and styles the marks, so the two run in
 * that order on a timer and on target changes. Selections go through the canSelect_ gate, while
 * EndSelection bypasses it for teardown and for a weapon that has vanished.
 */
#include "battle/BattleSelector.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "battle/TargetMark.h"
#include "combat/ITargetable.h"
#include "combat/TargetFinder.h"
#include "combat/Targets.h"
#include "combat/Unit.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/PrototypePool.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/InputState.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<BattleSelector> kRegistration("BattleSelector");

constexpr float kRefreshInterval = 0.1f;
// How far in front of its target, toward the camera, a mark floats.
constexpr float kMarkStandOff = 2.0f;

// Marks hang on the object that carries the target point's holder (the unit's body), so
// they travel with the train.
platform::Transform* MarkParent(const ITargetable& target) {
    // Goes two levels up from the target point, to the parent of its holder. A holder without a
    // parent is used itself, and a point that is missing or has no holder gives none.
    platform::Transform* point = target.TargetPoint();
    if (!point) {
        return nullptr;
    }
    platform::Transform* holder = point->Parent();
    if (!holder) {
        return nullptr;
    }
    return holder->Parent() ? holder->Parent() : holder;
}
}  // namespace

BattleSelector* BattleSelector::Instance() {
    // Gives none as well when the current selector is of some other type.
    return dynamic_cast<BattleSelector*>(ITargetSelector::Current());
}

bool BattleSelector::IsInstance() const {
    return ITargetSelector::Current() == this;
}

void BattleSelector::OnCreate() {
    // The first selector created keeps the place. A later one never becomes current, so the
    // IsInstance checks in OnStart and OnDestroy keep it from touching the subscriptions or
    // clearing the current selector.
    if (ITargetSelector::Current()) {
        GetEngine().Destroy(GetSceneObject());
        return;
    }
    ITargetSelector::SetCurrent(this);
}

void BattleSelector::OnStart() {
    if (!IsInstance()) {
        return;
    }
    MakePool();
    Targets::OnTargetAdded().Subscribe(this, &BattleSelector::Targets_OnTargetAdded);
    Targets::OnTargetRemoved().Subscribe(this, &BattleSelector::Targets_OnTargetRemoved);
}

void BattleSelector::OnUpdate() {
    if (const auto* input = GetEngine().FindGlobal<platform::InputState>();
        input && input->GetKeyDown(platform::Key::Tab)) {
        SelectNextWeapon();
    }
    updateTimer_ += platform::Time::DeltaTime();
    // The timer restarts from zero and drops the surplus: with frames of 0.04 seconds the refresh
    // comes on the third frame, at 0.12.
    if (updateTimer_ > kRefreshInterval) {
        updateTimer_ = 0.0f;
        UpdateHighlightTargets();
    }
}

void BattleSelector::OnDestroy() {
    if (!IsInstance()) {
        return;
    }
    Targets::OnTargetAdded().Unsubscribe(this, &BattleSelector::Targets_OnTargetAdded);
    Targets::OnTargetRemoved().Unsubscribe(this, &BattleSelector::Targets_OnTargetRemoved);
    // Must come before the pool is reset, because ReleaseMark hands marks back only while the pool
    // exists. The current selector is cleared last.
    EndSelection();
    targetMarkPool_.reset();
    ITargetSelector::SetCurrent(nullptr);
}

void BattleSelector::Select(TargetFinder& targetFinder) {
    if (!canSelect_ || !targetFinder.Team().IsPlayer()) {
        return;
    }
    // Choosing the selected weapon again lets it go and stops here, so it is not selected anew
    // below.
    if (SelectedTargetFinder() == &targetFinder) {
        Deselect();
        return;
    }
    if (IsSelected()) {
        Deselect();
    }
    // Stored before the marks are updated, since UpdateMarks reads the selected finder to tell
    // which target is the current one.
    selectedTargetFinder_ = &targetFinder;
    targetFinder.Select();
    HighlightTargets(targetFinder.GetTargets());
    UpdateMarks();
    selectedTargetFinderUnit_ = targetFinder.GetComponent<Unit>();
    if (Unit* unit = SelectedTargetFinderUnit()) {
        unit->OnDie.Subscribe(this, &BattleSelector::Unit_OnDie);
    }
}

void BattleSelector::Deselect() {
    if (!canSelect_ || !IsSelected()) {
        return;
    }
    EndSelection();
}

// Copes with references that have already gone empty: a missing unit or finder is skipped, and the
// marks are still taken down.
void BattleSelector::EndSelection() {
    if (Unit* unit = SelectedTargetFinderUnit()) {
        unit->OnDie.Unsubscribe(this, &BattleSelector::Unit_OnDie);
    }
    selectedTargetFinderUnit_ = nullptr;
    if (TargetFinder* finder = SelectedTargetFinder()) {
        finder->Deselect();
    }
    HideAllHighlightedTargets();
    selectedTargetFinder_ = nullptr;
}

void BattleSelector::SetTarget(ITargetable& target) {
    TargetFinder* finder = SelectedTargetFinder();
    if (!canSelect_ || !finder || !finder->CanSetTarget(&target)) {
        return;
    }
    finder->SetTarget(&target);
    // The new target's mark changes look now rather than at the next refresh.
    UpdateMarks();
}

void BattleSelector::SelectNextWeapon() {
    if (!canSelect_) {
        return;
    }
    const std::vector<TargetFinder*> weapons = PlayerWeapons();
    // With weapons A, B and C: nothing selected gives A, A gives B, and C reaches the end and
    // deselects. A selected weapon that has dropped out of the list counts as not found, so the
    // cycle starts again at A.
    const auto selected = std::find(weapons.begin(), weapons.end(), SelectedTargetFinder());
    const auto next = selected == weapons.end() ? weapons.begin() : selected + 1;
    if (next == weapons.end()) {
        Deselect();
    } else {
        Select(**next);
    }
}

void BattleSelector::SelectPreviousWeapon() {
    if (!canSelect_) {
        return;
    }
    const std::vector<TargetFinder*> weapons = PlayerWeapons();
    // The same walk over reversed iterators, where + 1 means one place earlier: nothing selected
    // gives the last weapon, and the first one deselects.
    const auto selected = std::find(weapons.rbegin(), weapons.rend(), SelectedTargetFinder());
    const auto previous = selected == weapons.rend() ? weapons.rbegin() : selected + 1;
    if (previous == weapons.rend()) {
        Deselect();
    } else {
        Select(**previous);
    }
}

// Built afresh on each call, so weapons that were disabled or destroyed since the last step are
// not offered. The order is that of the scene roots, then of the finders within each root.
std::vector<TargetFinder*> BattleSelector::PlayerWeapons() const {
    std::vector<TargetFinder*> weapons;
    for (platform::SceneObject* root : GetEngine().Roots()) {
        for (TargetFinder* finder : root->GetComponentsInChildren<TargetFinder>()) {
            if (finder->IsActiveAndEnabled() && finder->Team().IsPlayer()) {
                weapons.push_back(finder);
            }
        }
    }
    return weapons;
}

TargetMark* BattleSelector::MarkOf(const ITargetable& target) const {
    for (const ActiveMark& entry : activeTargetsMark_) {
        if (entry.target.Get() == &target) {
            return entry.mark.Get();
        }
    }
    return nullptr;
}

void BattleSelector::Unit_OnDie(Unit&) {
    Deselect();
}

void BattleSelector::Targets_OnTargetAdded(ITargetable&) {
    UpdateHighlightTargets();
}

void BattleSelector::Targets_OnTargetRemoved(ITargetable&) {
    UpdateHighlightTargets();
}

void BattleSelector::UpdateHighlightTargets() {
    if (TargetFinder* finder = SelectedTargetFinder()) {
        HighlightTargets(finder->GetTargets());
        UpdateMarks();
    } else if (!activeTargetsMark_.empty()) {
        // The selected weapon was destroyed outright: nothing is left to direct.
        EndSelection();
    }
}

// Works by difference: targets that stay keep their mark, new ones get one, and the rest give
// theirs back. With marks on A and B and a new list of B and C, C takes a mark from the pool first
// and A's is released afterwards.
void BattleSelector::HighlightTargets(const std::vector<ITargetable*>& possibleTargets) {
    if (possibleTargets.empty()) {
        if (!activeTargetsMark_.empty()) {
            HideAllHighlightedTargets();
        }
        return;
    }
    // A mark goes with the object it hangs on; its entry goes with it.
    std::erase_if(activeTargetsMark_, [this](const ActiveMark& entry) {
        // An entry needs both halves. When just the target is gone, the surviving mark still has
        // to return to the pool, which ReleaseMark sees to.
        if (entry.target && entry.mark) {
            return false;
        }
        ReleaseMark(entry);
        return true;
    });
    // Without a prototype there is no pool, and no marks are added.
    if (!MakePool()) {
        return;
    }
    for (ITargetable* target : possibleTargets) {
        if (MarkOf(*target)) {
            continue;
        }
        TargetMark& mark = targetMarkPool_->Get();
        mark.GetTransform().SetParent(MarkParent(*target));
        activeTargetsMark_.push_back({target, &mark});
    }
    // Stale entries are copied out and released after the erase, so the active list no longer
    // holds a mark by the time it goes back to the pool.
    std::vector<ActiveMark> stale;
    std::erase_if(activeTargetsMark_, [&](const ActiveMark& entry) {
        const bool gone = std::find(possibleTargets.begin(), possibleTargets.end(), entry.target.Get()) ==
                          possibleTargets.end();
        if (gone) {
            stale.push_back(entry);
        }
        return gone;
    });
    for (const ActiveMark& entry : stale) {
        ReleaseMark(entry);
    }
}

void BattleSelector::HideAllHighlightedTargets() {
    // The list is emptied before the first release, so MarkOf and MarkCount already report no
    // marks while they are handed back.
    const std::vector<ActiveMark> shown = std::move(activeTargetsMark_);
    activeTargetsMark_.clear();
    for (const ActiveMark& entry : shown) {
        ReleaseMark(entry);
    }
}

void BattleSelector::ReleaseMark(const ActiveMark& entry) {
    if (TargetMark* mark = entry.mark.Get(); mark && targetMarkPool_) {
        targetMarkPool_->Release(*mark);
    }
}

void BattleSelector::UpdateMarks() {
    // The authored camera wins over the main one. With neither, the marks keep their last place
    // and look.
    const platform::Camera* view = camera ? camera.Get() : platform::Camera::Main(GetEngine());
    if (!view) {
        return;
    }
    const glm::vec3 c = view->GetTransform().Position();
    const TargetFinder* finder = SelectedTargetFinder();
    const ITargetable* current = finder ? finder->Target() : nullptr;
    for (const ActiveMark& entry : activeTargetsMark_) {
        ITargetable* target = entry.target.Get();
        TargetMark* mark = entry.mark.Get();
        if (!target || !mark || !target->TargetPoint()) {
            continue;
        }
        const glm::vec3 p = target->TargetPoint()->Position();
        const float distance = glm::distance(c, p);
        // A target practically at the camera's position has no usable direction; the zero vector
        // avoids dividing by nearly nothing.
        const glm::vec3 d = distance > 1e-5f ? (p - c) / distance : glm::vec3(0.0f);
        platform::Transform& placed = mark->GetTransform();
        // Measured along the line from camera to target: for a target 10 units away the mark sits
        // 8 units from the camera.
        placed.SetPosition(c + d * (distance - kMarkStandOff));
        placed.LookAt(c, {0.0f, 1.0f, 0.0f});
        if (target == current) {
            mark->SetActive();
        } else {
            mark->SetDefault();
        }
    }
}

// Creates the pool on first need and keeps it, so repeated calls are cheap. Returns whether a pool
// exists.
bool BattleSelector::MakePool() {
    if (!targetMarkPool_ && targetMarkPrototype) {
        targetMarkPool_ = platform::MakePrototypePool<TargetMark>(GetEngine(), *targetMarkPrototype);
    }
    return targetMarkPool_ != nullptr;
}

}  // namespace railguard
