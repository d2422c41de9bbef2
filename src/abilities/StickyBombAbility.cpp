/*
 * Links the ability handler to the bomb launcher: Init prepares both, and each use passes through
 * ActivateAbility, whose result is the launcher's own.
 */
#include "abilities/StickyBombAbility.h"

#include "data/ValueData.h"
#include "platform/content/ComponentRegistry.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<StickyBombAbility> kRegistration("StickyBombAbility");

constexpr float kBombHealth = 5.0f;
}  // namespace

void StickyBombAbility::Init(railguard::Team team) {
    CarriageAbility::Init(data);
    if (abilityHandler) {
        // The handler may outlive this component; a gone ability fires nothing.
        abilityHandler->Init(Data(), [self = platform::Ref<StickyBombAbility>(this)] {
            return self && self->ActivateAbility();
        });
    }
    if (launcher) {
        // One health object is made per Init and handed to the launcher, starting at 5; a further
        // Init hands over a fresh one.
        launcher->Init(team, std::make_shared<ValueData>(kBombHealth, kBombHealth), damage);
    }
}

bool StickyBombAbility::ActivateAbility() {
    return launcher && launcher->Launch();
}

}  // namespace railguard
