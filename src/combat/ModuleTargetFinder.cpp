/*
 * Narrows the inherited target check to objects that carry a CarriageItemBase component.
 */
#include "combat/ModuleTargetFinder.h"

#include "combat/CarriageItemBase.h"
#include "combat/ITargetable.h"
#include "platform/content/ComponentRegistry.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<ModuleTargetFinder> kRegistration("ModuleTargetFinder");
}

bool ModuleTargetFinder::CanSetTarget(const ITargetable* target) const {
    // The base check comes first, so a target it refuses is not dereferenced here.
    return TargetFinder::CanSetTarget(target) && target->CurrentTransform().GetComponent<CarriageItemBase>();
}

}  // namespace railguard
