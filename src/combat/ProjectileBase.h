#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "combat/IPoolable.h"
#include "combat/Projectile.h"

namespace railguard {

// A pooled projectile that a gun places at its barrel and sends off with its own copy of the
// gun's damage record.
class ProjectileBase : public Projectile, public IPoolable<ProjectileBase> {
public:
    virtual void Shoot(DamageData damageData, glm::vec3 velocity) = 0;

    std::shared_ptr<platform::ObjectPool<ProjectileBase>> Pool() const override { return pool_.lock(); }
    void SetPool(std::weak_ptr<platform::ObjectPool<ProjectileBase>> pool) override {
        pool_ = std::move(pool);
    }

private:
    std::weak_ptr<platform::ObjectPool<ProjectileBase>> pool_;
};

}  // namespace railguard
