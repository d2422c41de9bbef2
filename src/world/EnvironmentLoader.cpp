#include "world/EnvironmentLoader.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/PrototypePool.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<EnvironmentLoader> kRegistration("EnvironmentLoader");

// Tiles beyond this many are recycled; the queue holds one more only while a tile is laid.
constexpr int kKeptAfterFirst = 2;
}  // namespace

void EnvironmentLoader::OnStart() {
    Prepare();
}

void EnvironmentLoader::Prepare() {
    if (prepared_) {
        return;
    }
    prepared_ = true;
    if (environmentPartPrototypes.empty() || !environmentPartPrototypes.front()) {
        platform::Log::Error("EnvironmentLoader on {}: environmentPartPrototypes has no tile to clone",
                             GetSceneObject().Name());
    } else {
        pool_ = platform::MakePrototypePool<Environment>(GetEngine(), *environmentPartPrototypes.front(),
                                                         holder.Get());
    }
    if (Environment* first = environmentPart.Get()) {
        environmentParts_.emplace_back(first);
        lastPart_ = first;
    }
}

void EnvironmentLoader::OnTriggerEnter(platform::Collider&) {
    // A scene that comes in while time runs has its physics stepped before its objects start,
    // and the loader already overlaps the first tile's marker then.
    Prepare();
    if (pool_) {
        AddPart();
    }
}

void EnvironmentLoader::AddPart() {
    ++index_;
    Environment& part = pool_->Get();
    environmentParts_.emplace_back(&part);
    // With the furthest tile gone (something else destroyed it) the new one starts here.
    const Environment* last = lastPart_.Get();
    const float z = last ? last->GetTransform().Position().z + last->Length() * 0.5f + part.Length() * 0.5f
                         : GetTransform().Position().z;
    part.GetTransform().SetPosition({0.0f, 0.0f, z});
    lastPart_ = &part;
    if (index_ > kKeptAfterFirst) {
        const platform::Ref<Environment> oldest = environmentParts_.front();
        environmentParts_.pop_front();
        if (Environment* tile = oldest.Get()) {
            pool_->Release(*tile);
        }
    }
}

void EnvironmentLoader::OnDestroy() {
    // Kept tiles go with the pool; tiles in place stay with the scene.
    pool_.reset();
}

}  // namespace railguard
