#pragma once

#include <vector>

#include "combat/ProjectileBase.h"
#include "platform/content/AssetRef.h"
#include "platform/content/Prototype.h"
#include "platform/core/Ref.h"
#include "platform/render/TrailRenderer.h"

namespace railguard {

// The shell or bullet of every projectile gun: flies along its velocity, and goes back to its
// gun's pool on its first contact or when its lifetime runs out, whichever comes first,
// leaving an impact effect at a contact.
class Bullet : public ProjectileBase {
public:
    // Seconds out before the bullet returns by itself.
    float lifetime = 0.0f;
    // Cleared on return, so a re-used bullet draws no streak from its old place.
    std::vector<platform::Ref<platform::TrailRenderer>> trailRenderers;
    // Shown at each contact point (see ImpactEffects).
    platform::AssetRef<platform::Prototype> collisionVFX;

    template <class V>
    void VisitFields(V& v) {
        v("lifetime", lifetime);
        v("trailRenderers", trailRenderers);
        v("collisionVFX", collisionVFX);
    }

    void Shoot(DamageData damageData, glm::vec3 velocity) override;
    // Back to the pool (destroyed when the pool is gone). Harmless when already returned, so
    // a contact and a timeout in one frame return the bullet once.
    void Destroy();

    float CurrentLifeTime() const { return currentlifeTime_; }

    void OnEnable() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnContact(const platform::Contact& contact) override;

private:
    float currentlifeTime_ = 0.0f;
};

}  // namespace railguard
