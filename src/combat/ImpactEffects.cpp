/*
 * Finds an inactive clone of the prototype or makes one, places it and switches it on. The search
 * also drops clones that have been destroyed.
 */
#include "combat/ImpactEffects.h"

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"

namespace railguard {

platform::SceneObject& ImpactEffects::Play(const platform::Prototype& prototype, glm::vec3 position,
                                           glm::quat rotation) {
    std::vector<platform::Ref<platform::SceneObject>>& clones = clones_[&prototype];
    platform::SceneObject* effect = nullptr;
    for (std::size_t i = 0; i < clones.size() && !effect;) {
        if (!clones[i]) {
            // Destroyed (it removed itself, or its scene went): forget it.
            clones[i] = clones.back();
            clones.pop_back();
            // The index stays put, because the former last clone now sits here and has not been
            // checked.
            continue;
        }
        if (!clones[i]->ActiveSelf()) {
            effect = clones[i].Get();
        }
        ++i;
    }
    if (!effect) {
        effect = &prototype.Instantiate(engine_);
        // Switched off so that a new clone, like a reused one, becomes active only once it is
        // placed.
        effect->SetActive(false);
        clones.emplace_back(effect);
    }
    effect->GetTransform().SetPosition(position);
    effect->GetTransform().SetRotation(rotation);
    effect->SetActive(true);
    return *effect;
}

}  // namespace railguard
