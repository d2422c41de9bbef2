#pragma once

#include <memory>

#include "combat/IPoolable.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/Rigidbody.h"

namespace railguard {

// A spent shell casing: a purely visual body thrown out of an ejection port, recycled when its
// lifetime runs out.
class Sleeve : public platform::Behaviour, public IPoolable<Sleeve> {
public:
    // Seconds out before the casing returns.
    float lifetime = 0.0f;

    template <class V>
    void VisitFields(V& v) {
        v("lifetime", lifetime);
    }

    // The body on the casing's own object, found on first use.
    platform::Rigidbody* RigidBody();
    // Stops the casing and returns it to its pool (destroys it when the pool is gone).
    // Harmless when already returned.
    void Destroy();

    std::shared_ptr<platform::ObjectPool<Sleeve>> Pool() const override { return pool_.lock(); }
    void SetPool(std::weak_ptr<platform::ObjectPool<Sleeve>> pool) override { pool_ = std::move(pool); }
    float CurrentLifeTime() const { return currentlifeTime_; }

    void OnEnable() override;
    void OnUpdate() override;

private:
    platform::Ref<platform::Rigidbody> rigidBody_;
    std::weak_ptr<platform::ObjectPool<Sleeve>> pool_;
    float currentlifeTime_ = 0.0f;
};

}  // namespace railguard
