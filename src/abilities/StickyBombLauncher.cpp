/*
 * Throws bombs from one side's launch point and controls which side shows its line. OnCreate turns
 * all the lines off, then Init picks the side by team, keeps the shared health record and the
 * damage, and turns that side's line on. Launch reads this state for each throw, so before Init it
 * finds no side and returns false.
 */
#include "abilities/StickyBombLauncher.h"

#include <utility>

#include "abilities/StickyBomb.h"
#include "combat/ICarrier.h"
#include "combat/WeaponStats.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Engine.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<StickyBombLauncher> kRegistration("StickyBombLauncher");
}

void StickyBombLauncher::OnCreate() {
    for (const BattleSide& side : launchPosition) {
        side.ShowLine(false);
    }
}

void StickyBombLauncher::Init(railguard::Team team, std::shared_ptr<ValueData> health,
                              DamageData damageData) {
    team_ = team;
    healthData_ = std::move(health);
    damage_ = std::move(damageData);
    currentSide_ = team.IsPlayer() ? 0 : 1;
    if (const BattleSide* side = CurrentSide()) {
        side->ShowLine(true);
    }
}

const BattleSide* StickyBombLauncher::CurrentSide() const {
    // The index starts at -1, which the cast would turn into a huge number, so the sign is tested
    // first. With one authored side, the enemy's index 1 gives null.
    if (currentSide_ < 0 || static_cast<std::size_t>(currentSide_) >= launchPosition.size()) {
        return nullptr;
    }
    return &launchPosition[static_cast<std::size_t>(currentSide_)];
}

bool StickyBombLauncher::Launch() {
    const BattleSide* side = CurrentSide();
    const platform::Prototype* prototype = bombPrototype.Get();
    if (!side || !side->Transform() || !prototype) {
        return false;
    }
    const platform::Transform& point = *side->Transform();
    // Counted after the checks above, so a failed launch leaves the statistics alone.
    GetEngine().Global<WeaponStats>().Shot(damage_.Source());
    auto& bomb = prototype->Instantiate<StickyBomb>(GetEngine());
    bomb.GetTransform().SetPosition(point.Position());
    bomb.GetTransform().SetRotation(point.Rotation());
    // Thrown from a moving train, the bomb keeps the train's pace on top of its throw, or it
    // would fall behind the enemy alongside that it was thrown at.
    bomb.Launch(healthData_, damage_, point.Forward() * bombSpeed + CarriedVelocity(*this));
    return true;
}

}  // namespace railguard
