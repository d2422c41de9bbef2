#pragma once

#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "platform/content/Prototype.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Engine;
}

namespace railguard {

// The engine's clones of impact and explosion effects, one set per effect prototype, so that
// sustained fire stops making new objects once enough are out. An effect that switches its
// object off when it has played (a particle system that disables on stop) is played again in
// place of a new clone; one that removes itself is simply cloned anew.
class ImpactEffects {
public:
    explicit ImpactEffects(platform::Engine& engine) : engine_(engine) {}

    // Shows `prototype` at `position` facing along `rotation`: a finished clone again, or a
    // new one.
    platform::SceneObject& Play(const platform::Prototype& prototype, glm::vec3 position, glm::quat rotation);

private:
    platform::Engine& engine_;
    std::unordered_map<const platform::Prototype*, std::vector<platform::Ref<platform::SceneObject>>> clones_;
};

}  // namespace railguard
