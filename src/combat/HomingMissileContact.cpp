/*
 * Passes a contact on to the missile, or drops it once the missile is gone.
 */
#include "combat/HomingMissileContact.h"

#include "combat/HomingMissile.h"

namespace railguard {

void HomingMissileContact::OnContact(const platform::Contact& contact) {
    if (HomingMissile* owner = missile.Get()) {
        owner->OnContact(contact);
    }
}

}  // namespace railguard
