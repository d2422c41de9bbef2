/*
 * Throws casings out of a port. Extract starts a routine that waits and then calls ExtractSleeve,
 * which takes a casing from the pool, places it at the source and pushes it in a scattered
 * direction. The pool is built at start, or by the first ejection if that comes sooner; without a
 * casing prototype nothing is ejected.
 */
#include "combat/SleeveExtractor.h"

#include <cmath>

#include "combat/PoolOfPrototype.h"
#include "combat/WeaponContentCheck.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Math3D.h"
#include "platform/core/Random.h"
#include "platform/routine/Waits.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<SleeveExtractor> kRegistration("SleeveExtractor");
const platform::ComponentCheckRegistration<SleeveExtractor> kCheck(
    [](const SleeveExtractor& port, const platform::ComponentCheckContext& context) {
        RequirePoolPrototype<Sleeve>(port.sleeve, "/sleeve", "casing", context);
    });

constexpr float kRadToDeg = 57.29578f;
}  // namespace

void SleeveExtractor::OnStart() {
    MakePool();
}

void SleeveExtractor::MakePool() {
    if (!sleevePool && sleeve) {
        sleevePool = MakePoolOfPrototype<Sleeve>(GetEngine(), *sleeve);
    }
}

void SleeveExtractor::Extract() {
    // The delay is copied into the routine, so changing it later does not affect a casing already
    // waiting. Each call starts its own routine, and several may wait at once.
    StartRoutine(ExtractionRoutine(delay));
}

platform::Routine SleeveExtractor::ExtractionRoutine(float seconds) {
    co_await platform::WaitForSeconds(seconds);
    ExtractSleeve();
}

void SleeveExtractor::ExtractSleeve() {
    MakePool();
    if (!sleevePool) {
        return;
    }
    platform::Random& random = GetEngine().GetRandom();
    const float a = random.Range(-scatterRadius, scatterRadius);
    const float b = random.Range(-scatterRadius, scatterRadius);
    // Turns a sideways offset into an angle in degrees: an offset of 0.5 at a distance of 1 gives
    // about 0.46 radians, or 26.6 degrees. As atan2 does not divide, a distance of zero is allowed
    // and turns a nonzero offset into 90 degrees either way.
    const float pitch = std::atan2(a, scatterDistance) * kRadToDeg;
    const float yaw = std::atan2(b, scatterDistance) * kRadToDeg;
    // Without a source, the port's own transform serves for both position and direction.
    const platform::Transform& from = source ? *source : GetTransform();

    Sleeve& casing = sleevePool->Get();
    platform::Transform& placed = casing.GetTransform();
    placed.SetPosition(from.Position());
    placed.SetRotation(from.Rotation());

    // The right-hand factor acts first, so the direction is turned by yaw and then by pitch.
    const glm::quat scatter = platform::Math3D::AngleAxis(pitch, {1.0f, 0.0f, 0.0f}) *
                              platform::Math3D::AngleAxis(yaw, {0.0f, 1.0f, 0.0f});
    const glm::vec3 direction = scatter * from.Forward();
    const int magnitude = random.Range(force.min, force.max);
    if (platform::Rigidbody* body = casing.RigidBody()) {
        body->AddForce(direction * static_cast<float>(magnitude), platform::ForceMode::Force);
    }
}

}  // namespace railguard
