#pragma once

#include <vector>

#include "data/DamageData.h"
#include "data/Team.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/AssetRef.h"
#include "platform/content/Prototype.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"

namespace railguard {

class ITargetable;

// The missile pod's launcher: each launch sends one new homing missile after the target.
class MissilePOD : public platform::Behaviour {
public:
    platform::AssetRef<platform::Prototype> missilePrototype;
    platform::Ref<platform::Transform> launchPosition;
    std::vector<platform::Ref<platform::ParticleSystem>> launchVFX;
    platform::Ref<platform::AudioSource> launchSFX;

    template <class V>
    void VisitFields(V& v) {
        v("missilePrototype", missilePrototype);
        v("launchPosition", launchPosition);
        v("launchVFX", launchVFX);
        v("launchSFX", launchSFX);
    }

    void Init(railguard::Team team, DamageData damageData);
    // False, and nothing launched, without a missile or a launch point.
    bool Launch(ITargetable& target);

    const DamageData& Damage() const { return damage_; }
    railguard::Team Team() const { return team_; }

private:
    DamageData damage_;
    railguard::Team team_;
};

}  // namespace railguard
