/*
 * Narrows the base finder's test to targets whose transform yields an ICarriage; the base test
 * goes first, so a target it refuses is not dereferenced here.
 */
#include "combat/CarriageTargetFinder.h"

#include "combat/ICarriage.h"
#include "combat/ITargetable.h"
#include "platform/content/ComponentRegistry.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<CarriageTargetFinder> kRegistration("CarriageTargetFinder");
}

bool CarriageTargetFinder::CanSetTarget(const ITargetable* target) const {
    return TargetFinder::CanSetTarget(target) && target->CurrentTransform().GetComponent<ICarriage>();
}

}  // namespace railguard
