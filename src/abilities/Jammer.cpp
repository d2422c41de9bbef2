/*
 * Passes one jam flag on to a stored list of abilities and to the spinning part. Targets are held
 * by Ref, so one destroyed meanwhile is skipped. ClearTargets drops the list without touching its
 * entries, so a caller releases them with SetIsActive(false) first.
 */
#include "abilities/Jammer.h"

#include "platform/content/ComponentRegistry.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<Jammer> kRegistration("Jammer");
}

void Jammer::SetIsActive(bool value) {
    // Only switching on is refused while disabled; a release still goes through.
    if (value && !Enabled()) {
        return;
    }
    isActive_ = value;
    if (rotate) {
        rotate->isActive = value;
    }
    if (!HasTargets()) {
        return;
    }
    for (const auto& target : *targets_) {
        if (IJammable* jammable = target.Get()) {
            jammable->SetIsJammed(value);
        }
    }
    if (value) {
        OnJam.Raise();
    }
}

void Jammer::SetTargets(std::vector<IJammable*> targets) {
    targets_.emplace();
    for (IJammable* target : targets) {
        targets_->emplace_back(target);
    }
}

void Jammer::ClearTargets() {
    targets_.reset();
    isActive_ = false;
}

void Jammer::Enable(bool value) {
    if (!value) {
        SetIsActive(false);
    }
    SetEnabled(value);
}

}  // namespace railguard
