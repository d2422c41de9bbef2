#include "abilities/CannonBarrageLauncher.h"

#include <cmath>
#include <utility>

#include "combat/PoolOfPrototype.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/routine/Waits.h"

namespace railguard {

namespace {

const platform::ComponentRegistration<CannonBarrageLauncher> kRegistration("CannonBarrageLauncher");

// sin 1 degree: a shell launched at 1 degree of elevation lands at its shot distance.
constexpr float kSinOneDegree = 0.017452406f;

}  // namespace

void CannonBarrageLauncher::OnCreate() {
    for (const BarrageSide* side : {&leftSide, &rightSide}) {
        for (const BarrageCannon& cannon : side->Cannons()) {
            cannon.ShowLine(false);
        }
    }
}

void CannonBarrageLauncher::Init(railguard::Team team, DamageData damageData,
                                 std::shared_ptr<const CannonShootData> shootData) {
    team_ = team;
    damage_ = std::move(damageData);
    shootData_ = std::move(shootData);
    currentLaunchSide_ = team.IsPlayer() ? LaunchSide::Left : LaunchSide::Right;
    busy_.assign(CurrentLaunchSide()->Cannons().size(), false);
    for (const BarrageCannon& cannon : CurrentLaunchSide()->Cannons()) {
        cannon.ShowLine(true);
    }
}

const BarrageSide* CannonBarrageLauncher::CurrentLaunchSide() const {
    switch (currentLaunchSide_) {
        case LaunchSide::Left:
            return &leftSide;
        case LaunchSide::Right:
            return &rightSide;
        case LaunchSide::None:
            break;
    }
    return nullptr;
}

void CannonBarrageLauncher::Launch() {
    for (std::size_t i = 0; i < busy_.size(); ++i) {
        if (!busy_[i]) {
            busy_[i] = true;
            StartRoutine(Salvo(i));
        }
    }
}

void CannonBarrageLauncher::OnDisable() {
    // Deactivation ends the salvos under way; their cannons are idle again.
    busy_.assign(busy_.size(), false);
}

platform::Routine CannonBarrageLauncher::Salvo(std::size_t index) {
    co_await platform::WaitForSeconds(shootData_ ? shootData_->ShotDelay() : 0.0f);
    Fire(CurrentLaunchSide()->Cannons()[index]);
    co_await platform::WaitForSeconds(shootData_ ? shootData_->ShotInterval() : 0.0f);
    busy_[index] = false;
}

float CannonBarrageLauncher::ShellSpeed() const {
    const float distance = shootData_ ? static_cast<float>(shootData_->ShotDistance()) : 0.0f;
    const float gravity = std::abs(GetEngine().Global<platform::PhysicsWorld>().Gravity().y);
    return std::sqrt(gravity * distance / kSinOneDegree);
}

void CannonBarrageLauncher::Fire(const BarrageCannon& cannon) {
    const platform::Transform* source = cannon.ShotSource();
    if (!pool_ && projectile.Get()) {
        pool_ = MakePoolOfPrototype<ProjectileBase>(GetEngine(), *projectile.Get());
    }
    if (!source || !pool_) {
        return;
    }
    ProjectileBase& shell = pool_->Get();
    shell.GetTransform().SetPosition(source->Position());
    shell.GetTransform().SetRotation(source->Rotation());
    // Each shell rolls its own damage when it hits.
    shell.Shoot(damage_.Clone(), source->Forward() * ShellSpeed());
}

}  // namespace railguard
