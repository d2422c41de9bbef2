/*
 * Turns a tower and its muzzle in limited steps and answers whether they are aimed or could ever
 * be. FocusOn derives goal angles in degrees, clamps them to the scopes and steps the local angles
 * toward them. CheckFocus compares the direction reached with the wanted one, and CanReach tests
 * the limits without turning anything. All three measure from AimOrigin; the first two use the
 * stored aim elevation, while CanReach takes its own as an argument.
 */
#include "combat/Tower.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Time.h"
#include "world/Utils.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<Tower> kRegistration("Tower");

constexpr float kRadToDeg = 57.29578f;

// Clamps with the lower bound tested first, so an inverted window still gives one answer.
float ClampLowFirst(float value, float low, float high) {
    // With low 10 and high -10, a value of 0 gives 10; std::clamp has undefined behaviour for such
    // bounds.
    if (value < low) {
        return low;
    }
    if (value > high) {
        return high;
    }
    return value;
}

float StepToward(float current, float goal, float step) {
    // Landing on a goal within one step prevents overshoot: with step 5, 10 toward 12 gives 12,
    // and 10 toward 30 gives 15.
    if (std::abs(goal - current) <= step) {
        return goal;
    }
    return current + (goal > current ? step : -step);
}
}  // namespace

const platform::Transform& Tower::AimOrigin() const {
    return muzzle ? *muzzle : GetTransform();
}

void Tower::FocusOn(const platform::Transform* target, glm::vec3 offset) {
    if (!Enabled()) {
        return;
    }
    platform::Transform& tower = GetTransform();
    float yawGoal = 0.0f;
    float pitchGoal = 0.0f;
    if (target) {
        const glm::vec3 aim = target->Position() + offset - AimOrigin().Position();
        const platform::Transform* parent = tower.Parent();
        const glm::vec3 parentForward = parent ? parent->Forward() : glm::vec3(0, 0, 1);
        const glm::vec3 parentUp = parent ? parent->Up() : glm::vec3(0, 1, 0);
        const float yaw = Utils::SignedAngle(parentForward, aim, parentUp);
        const float pitch =
            aimElevation_ ? -*aimElevation_ : Utils::SignedAngle(tower.Forward(), aim, tower.Right());
        // Local angles run opposite to the scopes, so the bounds are negated and swapped: a muzzle
        // scope of -5..40 becomes a pitch window of -40..5.
        yawGoal = ClampLowFirst(yaw, -towerScopes.max, -towerScopes.min);
        pitchGoal = ClampLowFirst(pitch, -muzzleScope.max, -muzzleScope.min);
    }
    const float dt = platform::Time::DeltaTime();
    // The step follows the number line, not the shorter arc: from 170 to a goal of -170 the tower
    // turns 340 degrees back through 0.
    const float yaw = StepToward(Utils::DegTo180(tower.LocalEulerAngles().y), yawGoal, towerSpeed * dt);
    tower.SetLocalEulerAngles({0.0f, yaw, 0.0f});
    if (muzzle) {
        const float pitch =
            StepToward(Utils::DegTo180(muzzle->LocalEulerAngles().x), pitchGoal, muzzleSpeed * dt);
        muzzle->SetLocalEulerAngles({pitch, 0.0f, 0.0f});
    }
}

bool Tower::CheckFocus(const platform::Transform* target, glm::vec3 offset) const {
    if (!target || !Enabled()) {
        return false;
    }
    const platform::Transform& origin = AimOrigin();
    glm::vec3 aim = target->Position() + offset - origin.Position();
    if (aimElevation_) {
        const glm::vec3 up = GetTransform().Up();
        // Removing the part along the tower's up leaves the target's bearing, which is then raised
        // to the set elevation.
        const glm::vec3 flat = aim - up * glm::dot(aim, up);
        // A target straight above or below has no bearing to normalize, so the line of sight is
        // kept.
        if (glm::dot(flat, flat) > 1e-12f) {
            const float elevation = *aimElevation_ / kRadToDeg;
            aim = std::cos(elevation) * glm::normalize(flat) + std::sin(elevation) * up;
        }
    }
    const glm::vec3 forward = origin.Forward();
    const float root = std::sqrt(glm::dot(forward, forward) * glm::dot(aim, aim));
    // With practically no distance to the target there is no direction to compare, and the gun
    // counts as aimed.
    if (root < 1e-15f) {
        return true;
    }
    // Rounding can push the cosine just past 1, where acos would give NaN and the comparison below
    // would fail.
    const float angle = std::acos(std::clamp(glm::dot(forward, aim) / root, -1.0f, 1.0f)) * kRadToDeg;
    return angle <= focusThreshold;
}

}  // namespace railguard

namespace railguard {

bool Tower::CanReach(const platform::Transform* target, glm::vec3 offset,
                     std::optional<float> elevationGoal) const {
    if (!target) {
        return false;
    }
    const glm::vec3 aim = target->Position() + offset - AimOrigin().Position();
    if (glm::dot(aim, aim) < 1e-12f) {
        return true;
    }
    const platform::Transform* parent = GetTransform().Parent();
    const glm::vec3 parentForward = parent ? parent->Forward() : glm::vec3(0, 0, 1);
    const glm::vec3 parentUp = parent ? parent->Up() : glm::vec3(0, 1, 0);
    // Yaw and pitch within the limits the turns are clamped to, give or take what still counts as aimed.
    const float yaw = Utils::SignedAngle(parentForward, aim, parentUp);
    // The angle from the parent's up is turned into elevation: straight up is 90 - 0 = 90, level
    // is 90 - 90 = 0.
    const float elevation =
        elevationGoal
            ? *elevationGoal
            : 90.0f - std::acos(std::clamp(glm::dot(glm::normalize(aim), parentUp), -1.0f, 1.0f)) * kRadToDeg;
    // Without a muzzle nothing pitches, so only elevations within focusThreshold of 0 pass.
    const Scope pitchScope = muzzle ? muzzleScope : Scope{0.0f, 0.0f};
    // With scopes of -60..60 and a threshold of 5, a yaw of 64 passes and 66 does not.
    const bool yawReached =
        yaw >= -towerScopes.max - focusThreshold && yaw <= -towerScopes.min + focusThreshold;
    const bool pitchReached =
        -elevation >= -pitchScope.max - focusThreshold && -elevation <= -pitchScope.min + focusThreshold;
    return yawReached && pitchReached;
}

}  // namespace railguard
