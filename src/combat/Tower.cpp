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
    if (value < low) {
        return low;
    }
    if (value > high) {
        return high;
    }
    return value;
}

float StepToward(float current, float goal, float step) {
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
        const float pitch = Utils::SignedAngle(tower.Forward(), aim, tower.Right());
        yawGoal = ClampLowFirst(yaw, -towerScopes.max, -towerScopes.min);
        pitchGoal = ClampLowFirst(pitch, -muzzleScope.max, -muzzleScope.min);
    }
    const float dt = platform::Time::DeltaTime();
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
    const glm::vec3 aim = target->Position() + offset - origin.Position();
    const glm::vec3 forward = origin.Forward();
    const float root = std::sqrt(glm::dot(forward, forward) * glm::dot(aim, aim));
    if (root < 1e-15f) {
        return true;
    }
    const float angle = std::acos(std::clamp(glm::dot(forward, aim) / root, -1.0f, 1.0f)) * kRadToDeg;
    return angle <= focusThreshold;
}

}  // namespace railguard
