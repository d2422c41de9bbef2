/*
 * Connects the handler that gates the barrage to the launcher that fires it.
 */
#include "abilities/CannonBarrageAbility.h"

#include "platform/content/ComponentRegistry.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<CannonBarrageAbility> kRegistration("CannonBarrageAbility");
}

void CannonBarrageAbility::Init(railguard::Team team) {
    // Comes first, since Data() below returns what this stores.
    CarriageAbility::Init(data);
    if (abilityHandler) {
        // The handler may outlive this component; a gone ability fires nothing.
        abilityHandler->Init(Data(), [self = platform::Ref<CannonBarrageAbility>(this)] {
            return self && self->ActivateAbility();
        });
    }
    if (launcher) {
        launcher->Init(team, damage, shootData);
    }
}

bool CannonBarrageAbility::ActivateAbility() {
    if (!launcher) {
        // Reporting false keeps the handler from spending energy or starting a cooldown.
        return false;
    }
    launcher->Launch();
    return true;
}

}  // namespace railguard
