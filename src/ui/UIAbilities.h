#pragma once

#include <cstddef>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/content/AssetRef.h"
#include "platform/content/Prototype.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace railguard {

class AbilityHandler;
class UIAbilityButton;

// The row of ability buttons of the player's train: one button per ability handler, in the
// train's order.
class UIAbilities : public platform::Behaviour {
public:
    platform::Ref<platform::Transform> holder;
    // Its root carries a UIAbilityButton.
    platform::AssetRef<platform::Prototype> abilityButtonPrototype;
    // How far each button sits from the one before it, in the holder's points.
    glm::vec2 spacing{0.0f};

    template <class V>
    void VisitFields(V& v) {
        v("holder", holder);
        v("abilityButtonPrototype", abilityButtonPrototype);
        v("spacing", spacing);
    }

    // A button prototype that cannot be cloned throws platform::ContentException.
    void Init(const std::vector<platform::Ref<AbilityHandler>>& abilities);
    // Destroys every child of the holder at once.
    void Clear();
    void Show();
    void Hide();
    // The ability button shown `index`-th (from 0), or none.
    UIAbilityButton* ButtonAt(std::size_t index) const;
};

}  // namespace railguard
