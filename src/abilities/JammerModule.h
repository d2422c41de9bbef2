#pragma once

#include "abilities/IEnemyTrainObserver.h"
#include "abilities/IOpposingTrain.h"
#include "abilities/Jammer.h"
#include "combat/CarriageItem.h"
#include "combat/Unit.h"
#include "data/ModuleDataKinds.h"
#include "movement/IActivatableAbility.h"
#include "platform/core/Ref.h"

namespace railguard {

// The jammer support module: told its train's opponent at the start of a fight, it jams every
// ability of that train while the fight lasts. Once its unit is dead it jams nothing.
class JammerModule : public CarriageItem<JammerModuleData>,
                     public IActivatableAbility,
                     public IEnemyTrainObserver {
public:
    platform::Ref<Unit> unit;
    platform::Ref<Jammer> jammer;

    template <class V>
    void VisitFields(V& v) {
        v("unit", unit);
        v("jammer", jammer);
    }

    IOpposingTrain* EnemyTrain() const override { return enemyTrain_.Get(); }
    // Releases the old opponent's abilities and collects the new one's, jamming none yet.
    void SetEnemyTrain(IOpposingTrain* train) override;
    bool IsActive() const override { return isActive_; }
    void SetIsActive(bool value) override;
    void ShowHUD(bool active) override;
    void OnDestroy() override;

protected:
    void Setup() override;

private:
    void Unit_OnDie(Unit& dead);

    platform::Ref<IOpposingTrain> enemyTrain_;
    bool isActive_ = false;
    platform::Ref<Unit> watchedUnit_;
};

}  // namespace railguard
