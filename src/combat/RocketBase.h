#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "combat/IMissile.h"
#include "combat/IPoolable.h"
#include "combat/Projectile.h"
#include "data/HomingData.h"
#include "platform/core/Transform.h"

namespace railguard {

// A pooled guided projectile a rocket gun sends after a target; while out it is a missile the
// other side's missile defence can shoot down.
class RocketBase : public Projectile, public IPoolable<RocketBase>, public IMissile {
public:
    bool IsDead() const override { return isDead_; }
    railguard::Team Team() const override { return team_; }
    void SetTeam(railguard::Team team) { team_ = team; }
    platform::Transform& CurrentTransform() const override { return GetTransform(); }
    platform::Transform* TargetPoint() const override { return &GetTransform(); }

    // `target` may be none: the rocket then flies straight along `velocity`.
    virtual void Launch(ITargetable* target, DamageData damageData, HomingData homingData,
                        glm::vec3 velocity) = 0;

    std::shared_ptr<platform::ObjectPool<RocketBase>> Pool() const override { return pool_.lock(); }
    void SetPool(std::weak_ptr<platform::ObjectPool<RocketBase>> pool) override { pool_ = std::move(pool); }

protected:
    void SetIsDead(bool value) { isDead_ = value; }

private:
    std::weak_ptr<platform::ObjectPool<RocketBase>> pool_;
    bool isDead_ = false;
    railguard::Team team_;
};

}  // namespace railguard
