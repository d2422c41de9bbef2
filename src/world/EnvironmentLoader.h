#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "platform/content/AssetRef.h"
#include "platform/content/Prototype.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "world/Environment.h"

namespace railguard {

// Lays the endless ground: rides with the player's train and, each time something enters its
// trigger volume, lays a pooled tile just ahead of the furthest one and recycles the oldest,
// so three tiles lie in place. Laid tiles never move.
class EnvironmentLoader : public platform::Behaviour {
public:
    platform::Ref<platform::Transform> holder;
    // The tile already in the scene; recycled like the others.
    platform::Ref<Environment> environmentPart;
    // The first one is cloned for new tiles.
    std::vector<platform::AssetRef<platform::Prototype>> environmentPartPrototypes;

    template <class V>
    void VisitFields(V& v) {
        v("holder", holder);
        v("environmentPart", environmentPart);
        v("environmentPartPrototypes", environmentPartPrototypes);
    }

    // Tiles laid so far.
    int Index() const { return index_; }
    // The tiles in place, oldest first; a tile destroyed by something else reads as none.
    const std::deque<platform::Ref<Environment>>& Parts() const { return environmentParts_; }
    Environment* LastPart() const { return lastPart_.Get(); }
    // None until the loader starts, and when it has no prototype to clone.
    platform::ObjectPool<Environment>* Pool() const { return pool_.get(); }

    void OnStart() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnDestroy() override;

private:
    // Makes the pool and takes in the scene's tile, once.
    void Prepare();
    void AddPart();

    std::unique_ptr<platform::ObjectPool<Environment>> pool_;
    std::deque<platform::Ref<Environment>> environmentParts_;
    int index_ = 0;
    platform::Ref<Environment> lastPart_;
    bool prepared_ = false;
};

}  // namespace railguard
