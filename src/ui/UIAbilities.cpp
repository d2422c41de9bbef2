/*
 * Builds a row of ability buttons under a holder, one for each ability that still resolves. Init
 * adds to what the holder already has, so Clear comes first when the row is rebuilt.
 */
#include "ui/UIAbilities.h"

#include "abilities/AbilityHandler.h"
#include "movement/EnergyGenerator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIAbilityButton.h"

namespace railguard {

namespace {

const platform::ComponentRegistration<UIAbilities> kRegistration("UIAbilities");

}  // namespace

void UIAbilities::Init(const std::vector<platform::Ref<AbilityHandler>>& abilities) {
    const platform::Prototype* prototype = abilityButtonPrototype.Get();
    if (!prototype) {
        return;
    }
    for (const auto& ability : abilities) {
        // Skipped abilities leave no gap, so a button's index can differ from its ability's index
        // in the list.
        if (AbilityHandler* handler = ability.Get()) {
            UIAbilityButton& button = prototype->Instantiate<UIAbilityButton>(GetEngine(), holder.Get());
            if (auto* rect = button.GetSceneObject().GetComponent<platform::RectTransform>();
                rect && holder) {
                // The count includes the new button, so in an empty holder the first moves by 0
                // and the third by twice the spacing.
                rect->anchoredPosition += spacing * static_cast<float>(holder->ChildCount() - 1);
            }
            button.Init(*handler);
        }
    }
}

void UIAbilities::Clear() {
    if (!holder) {
        return;
    }
    while (holder->ChildCount() > 0) {
        // The loop relies on the child leaving the holder at once; a deferred destroy would never
        // end it.
        GetEngine().DestroyImmediate(holder->GetChild(0)->GetSceneObject());
    }
}

UIAbilityButton* UIAbilities::ButtonAt(std::size_t index) const {
    if (!holder || index >= static_cast<std::size_t>(holder->ChildCount())) {
        return nullptr;
    }
    return holder->GetChild(static_cast<int>(index))->GetSceneObject().GetComponent<UIAbilityButton>();
}

void UIAbilities::Show() {
    GetSceneObject().SetActive(true);
}

void UIAbilities::Hide() {
    GetSceneObject().SetActive(false);
}

}  // namespace railguard
