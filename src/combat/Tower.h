#pragma once

#include <optional>

#include <glm/vec3.hpp>

#include "combat/IEnabled.h"
#include "data/Scope.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace railguard {

// A gun's turret: turns itself about its local vertical axis and its muzzle about its local
// horizontal axis toward a point, at fixed speeds and within limits, one step per call.
// Yaw is measured in the parent's frame, right positive; the muzzle limits read as elevation
// above the tower's horizontal plane.
class Tower : public platform::Behaviour, public IEnabled {
public:
    // The part that pitches; a child of the tower.
    platform::Ref<platform::Transform> muzzle;
    Scope muzzleScope{0.0f, 0.0f};
    Scope towerScopes{-180.0f, 180.0f};
    // Degrees per second.
    float muzzleSpeed = 0.0f;
    float towerSpeed = 0.0f;
    // Degrees between the muzzle's forward and the target within which the gun counts as aimed.
    float focusThreshold = 5.0f;

    template <class V>
    void VisitFields(V& v) {
        v("muzzle", muzzle);
        v("muzzleScope", muzzleScope);
        v("towerScopes", towerScopes);
        v("muzzleSpeed", muzzleSpeed);
        v("towerSpeed", towerSpeed);
        v("focusThreshold", focusThreshold);
    }

    // One frame's turn toward `target` + `offset`, or toward the rest pose (yaw 0, pitch 0)
    // when there is no target. Yaw never wraps: it turns through 0, never through 180.
    // A switched-off tower does not turn.
    void FocusOn(const platform::Transform* target, glm::vec3 offset);
    // Whether the muzzle points at `target` + `offset` within focusThreshold. False with no
    // target, and for a switched-off tower.
    // With an aim elevation set, the muzzle aims along the target's bearing at that elevation
    // instead of along the line of sight.
    bool CheckFocus(const platform::Transform* target, glm::vec3 offset) const;
    // Whether the limits let the muzzle come within focusThreshold of `target` + `offset`,
    // however long it turns: along the line of sight, or at `elevation` when one is given.
    bool CanReach(const platform::Transform* target, glm::vec3 offset, std::optional<float> elevation) const;
    // The elevation in degrees above the tower's horizontal plane that a lobbed shot needs,
    // in place of the line of sight; none for direct fire.
    void SetAimElevation(std::optional<float> degrees) { aimElevation_ = degrees; }
    void Enable(bool value) override { SetEnabled(value); }

    platform::Transform* Muzzle() const { return muzzle.Get(); }
    // Where aiming is measured from: the muzzle, or the tower itself without one.
    const platform::Transform& AimOrigin() const;

private:
    std::optional<float> aimElevation_;
};

}  // namespace railguard
