#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "battle/IBattleSelection.h"
#include "combat/ITargetSelector.h"
#include "platform/content/AssetRef.h"
#include "platform/content/Prototype.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"

namespace railguard {

class ITargetable;
class TargetFinder;
class TargetMark;
class Unit;

// The battle's one selector of the player's weapon and its target: a press on one of the
// player's weapons selects it (a second press lets it go), every enemy the selected weapon
// could take carries a pooled mark, and a press on a marked enemy makes it the weapon's
// target; Tab moves the selection through the player's weapons. Marks are refreshed ten
// times a second and whenever Targets changes. A second selector in the scene destroys its
// own object.
class BattleSelector : public platform::Behaviour, public ITargetSelector, public IBattleSelection {
public:
    // The camera the marks face (the main camera when not authored).
    platform::Ref<platform::Camera> camera;
    platform::AssetRef<platform::Prototype> targetMarkPrototype;

    template <class V>
    void VisitFields(V& v) {
        v("camera", camera);
        v("targetMarkPrototype", targetMarkPrototype);
    }

    // The selector of the running scene, or none.
    static BattleSelector* Instance();

    // Closed until the battle lets the player direct fire; while closed nothing changes.
    bool CanSelect() const override { return canSelect_; }
    void SetCanSelect(bool value) override { canSelect_ = value; }
    bool IsSelected() const { return SelectedTargetFinder() != nullptr; }
    TargetFinder* SelectedTargetFinder() const { return selectedTargetFinder_.Get(); }
    // The unit on the selected finder's object, whose death ends the selection; may be none.
    Unit* SelectedTargetFinderUnit() const { return selectedTargetFinderUnit_.Get(); }

    // Selects one of the player's finders, or lets it go when it is the selected one.
    void Select(TargetFinder& targetFinder) override;
    void Deselect() override;
    // Makes `target` the selected finder's target when that finder accepts it.
    void SetTarget(ITargetable& target) override;
    // The player's weapon after the selected one in scene order; past the last, none.
    void SelectNextWeapon();
    // The player's weapon before the selected one in scene order; before the first, none.
    void SelectPreviousWeapon();

    // The mark on `target`, or none.
    TargetMark* MarkOf(const ITargetable& target) const;
    std::size_t MarkCount() const { return activeTargetsMark_.size(); }
    // None until the selector starts.
    const platform::ObjectPool<TargetMark>* MarkPool() const { return targetMarkPool_.get(); }

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    struct ActiveMark {
        platform::Ref<ITargetable> target;
        platform::Ref<TargetMark> mark;
    };

    void Unit_OnDie(Unit& unit);
    void Targets_OnTargetAdded(ITargetable& target);
    void Targets_OnTargetRemoved(ITargetable& target);

    void UpdateHighlightTargets();
    void HighlightTargets(const std::vector<ITargetable*>& possibleTargets);
    void HideAllHighlightedTargets();
    void UpdateMarks();
    void ReleaseMark(const ActiveMark& entry);
    // Lets the selected weapon go whatever the state, also when it is already gone.
    void EndSelection();
    bool MakePool();
    bool IsInstance() const;
    std::vector<TargetFinder*> PlayerWeapons() const;

    platform::Ref<TargetFinder> selectedTargetFinder_;
    platform::Ref<Unit> selectedTargetFinderUnit_;
    bool canSelect_ = false;
    std::unique_ptr<platform::ObjectPool<TargetMark>> targetMarkPool_;
    std::vector<ActiveMark> activeTargetsMark_;
    float updateTimer_ = 0.0f;
};

}  // namespace railguard
