/*
 * Switches a target mark between its highlighted and resting looks. Both methods set absolute
 * values, so repeating a call changes nothing further, and a missing spinning part or dot is
 * skipped.
 */
#include "battle/TargetMark.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Transform.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<TargetMark> kRegistration("TargetMark");

constexpr float kActiveScale = 1.5f;
}  // namespace

void TargetMark::SetActive() {
    GetTransform().SetLocalScale(glm::vec3(kActiveScale));
    if (rotate) {
        rotate->isActive = true;
    }
    if (dot) {
        dot->SetActive(true);
    }
}

void TargetMark::SetDefault() {
    GetTransform().SetLocalScale(glm::vec3(1.0f));
    if (rotate) {
        // Spinning can stop at any angle, so the resting rotation is put back.
        rotate->GetTransform().SetLocalEulerAngles(defaultRotation);
        rotate->isActive = false;
    }
    if (dot) {
        dot->SetActive(false);
    }
}

}  // namespace railguard
