/*
 * Finds a train's ability modules when constructed and subscribes a counter to the event of each
 * handler or jammer found. The callbacks and this object share one map of counts, and the
 * destructor removes the subscriptions from whatever still exists.
 */
#include "battle/AbilityUses.h"

#include "abilities/AbilityHandler.h"
#include "abilities/CannonBarrageAbility.h"
#include "abilities/Jammer.h"
#include "abilities/JammerModule.h"
#include "abilities/MissilePODModule.h"
#include "abilities/RocketBarragePODModule.h"
#include "abilities/StickyBombAbility.h"
#include "assembly/Train.h"
#include "platform/core/SceneObject.h"

namespace railguard {

AbilityUses::AbilityUses(const Train& train) {
    const platform::SceneObject& root = train.GetSceneObject();
    for (auto* pod : root.GetComponentsInChildren<MissilePODModule>(true)) {
        Watch(pod->abilityHandler.Get(), "missilePod");
    }
    for (auto* pod : root.GetComponentsInChildren<RocketBarragePODModule>(true)) {
        Watch(pod->abilityHandler.Get(), "rocketBarragePod");
    }
    for (auto* barrage : root.GetComponentsInChildren<CannonBarrageAbility>(true)) {
        Watch(barrage->abilityHandler.Get(), "cannonBarrage");
    }
    for (auto* bomb : root.GetComponentsInChildren<StickyBombAbility>(true)) {
        Watch(bomb->abilityHandler.Get(), "stickyBomb");
    }
    // Jammers are counted through their own OnJam event, not through a handler's OnFire.
    for (auto* module : root.GetComponentsInChildren<JammerModule>(true)) {
        Watch(module->jammer.Get());
    }
}

AbilityUses::~AbilityUses() {
    // Handlers may have been destroyed along with the train, so each Ref is checked before
    // unsubscribing.
    for (auto& [handler, token] : handlers_) {
        if (AbilityHandler* h = handler.Get()) {
            h->OnFire.Unsubscribe(token);
        }
    }
    for (auto& [jammer, token] : jammers_) {
        if (Jammer* j = jammer.Get()) {
            j->OnJam.Unsubscribe(token);
        }
    }
}

// Adding 0 creates the entry, so a carried kind shows up before its first use and an existing
// count is kept. Two pods of one kind share an entry: one use of each gives 2.
void AbilityUses::Watch(AbilityHandler* handler, const std::string& kind) {
    if (!handler) {
        return;
    }
    (*counts_)[kind] += 0;
    // The callback holds its own share of the map instead of this object, so the map stays alive
    // for as long as the callback does.
    auto counts = counts_;
    handlers_.emplace_back(handler, handler->OnFire.Subscribe([counts, kind] { ++(*counts)[kind]; }));
}

void AbilityUses::Watch(Jammer* jammer) {
    if (!jammer) {
        return;
    }
    (*counts_)["jammer"] += 0;
    auto counts = counts_;
    jammers_.emplace_back(jammer, jammer->OnJam.Subscribe([counts] { ++(*counts)["jammer"]; }));
}

}  // namespace railguard
