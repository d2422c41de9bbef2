#pragma once

#include <vector>

#include "combat/IEnabled.h"
#include "combat/ITargetFinder.h"
#include "data/Team.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/input/IPointerDownHandler.h"
#include "platform/render/Outline.h"

namespace railguard {

class Gun;
class ITargetable;
class Tower;

// Picks the nearest acceptable enemy from Targets for one gun and keeps it until it is told
// to forget it; the player's choice is handed in with SetTarget. Variants narrow what is
// acceptable by overriding CanSetTarget. A press on it asks the selector to select it.
class TargetFinder : public platform::Behaviour,
                     public ITargetFinder,
                     public IEnabled,
                     public platform::IPointerDownHandler {
public:
    // Distances to targets are measured from here (from the finder itself when not authored).
    platform::Ref<platform::Transform> basePoint;
    // Shown while the player has this finder selected.
    platform::Ref<platform::Outline> outline;

    template <class V>
    void VisitFields(V& v) {
        v("basePoint", basePoint);
        v("outline", outline);
    }

    // Hidden until the player selects the finder.
    void OnCreate() override { Deselect(); }

    void Init(railguard::Team team, float range);
    // From now on only targets that `tower` can bring `gun` to bear on are acceptable.
    void LimitTo(Tower& tower, Gun& gun);

    // Enemy, alive, target point active, and within Range of the base point (equal passes).
    virtual bool CanSetTarget(const ITargetable* target) const;
    // Holds `target` as it is: the fighting state drops it if it is not acceptable.
    void SetTarget(ITargetable* target);
    // Every registry entry that passes CanSetTarget, in registry order.
    std::vector<ITargetable*> GetTargets() const;

    ITargetable* Target() const override { return target_.Get(); }
    bool HasTarget() const override { return Target() != nullptr; }
    bool InRange() const override;
    // Nothing while switched off or while holding a target, even a dead one.
    void DetectTarget() override;
    void ForgetTarget() override { target_ = nullptr; }
    void Enable(bool value) override { SetEnabled(value); }
    void Select() { ShowOutline(true); }
    void Deselect() { ShowOutline(false); }
    void OnPointerDown(const platform::PointerEventData& event) override;

    bool HasPossibleTargets() const;
    railguard::Team Team() const { return team_; }
    float Range() const { return range_; }

protected:
    glm::vec3 BasePosition() const;

private:
    bool WithinRange(const ITargetable& target) const;
    bool Reachable(const ITargetable& target) const;
    void ShowOutline(bool shown);

    platform::Ref<ITargetable> target_;
    platform::Ref<Tower> reachOf_;
    platform::Ref<Gun> gun_;
    railguard::Team team_;
    float range_ = 0.0f;
};

}  // namespace railguard
