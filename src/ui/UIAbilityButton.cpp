/*
 * Ties one button to an ability handler and turns the handler's cooldown, activation and jam
 * events into what the button shows. Init drops the earlier subscriptions, draws a starting state
 * and, when the handler's generator has a battle energy record, follows that too. The three
 * handler events all pass through SetView, which switches the cooldown shade and dims the icon, so
 * the latest event decides that look. Taps go the other way, straight to the handler's
 * ActivateAbility. Init may be repeated, and OnDestroy ends the subscriptions.
 */
#include "ui/UIAbilityButton.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "abilities/AbilityHandler.h"
#include "data/AbilityData.h"
#include "data/ValueData.h"
#include "movement/EnergyGenerator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace railguard {

namespace {

const platform::ComponentRegistration<UIAbilityButton> kRegistration("UIAbilityButton");

constexpr float kDimmedAlpha = 0.3f;

void SetShown(platform::Component* component, bool active) {
    if (component) {
        component->GetSceneObject().SetActive(active);
    }
}

float Cost(const AbilityHandler& handler) {
    const auto& data = handler.AbilityData();
    return data ? static_cast<float>(data->BattleEnergyRequirement()) : 0.0f;
}

}  // namespace

void UIAbilityButton::Init(AbilityHandler& handler) {
    // Must come before handler_ is overwritten, because Unsubscribe reads it to find the handler
    // to leave.
    Unsubscribe();
    handler_ = &handler;
    handler.OnTickCooldown.Subscribe(this, &UIAbilityButton::Handler_OnTickCooldown);
    handler.OnActivate.Subscribe(this, &UIAbilityButton::Handler_OnActivate);
    handler.OnJammed.Subscribe(this, &UIAbilityButton::Handler_OnJammed);

    const auto& data = handler.AbilityData();
    if (icon && data) {
        icon->icon = data->Ico();
    }
    SetShown(deactivateIcon.Get(), false);
    if (energyText) {
        energyText->text = fmt::format("{}", data ? data->BattleEnergyRequirement() : 0);
    }
    ShowCostBadge(true);

    if (EnergyGenerator* generator = handler.EnergyGenerator(); generator && generator->BattleEnergy()) {
        energy_ = generator->BattleEnergy();
        energyToken_ = energy_->OnChange.Subscribe([this](float value) { BattleEnergy_OnChange(value); });
        // Draws the present value at once, so the fill does not wait for the first change.
        BattleEnergy_OnChange(energy_->CurrentValue());
    }
    SetView(false);

    if (button) {
        // Without this a second Init would keep the earlier listener, and one tap would reach both
        // handlers.
        button->onClick.Clear();
        // The listener looks the handler up at each tap, so a tap after the handler is gone does
        // nothing.
        platform::Ref<AbilityHandler> target = &handler;
        button->onClick.Subscribe([target] {
            if (AbilityHandler* h = target.Get()) {
                h->ActivateAbility();
            }
        });
    }
}

void UIAbilityButton::Handler_OnTickCooldown(float secondsLeft, float reloadingProgress) {
    if (cooldownImage) {
        // The shade shrinks as reloading advances: a progress of 0.25 leaves a fill of 0.75.
        cooldownImage->SetFillAmount(1.0f - reloadingProgress);
    }
    if (cooldownText) {
        cooldownText->text = CooldownText(secondsLeft);
    }
    SetView(secondsLeft > 0.0f);
}

float UIAbilityButton::EnergyFill(float energy, float cost) {
    // Also keeps a zero cost, which Cost returns when the handler has no data, out of the division
    // below.
    if (cost <= 0.0f) {
        return 1.0f;
    }
    // With a cost of 20, an energy of 5 fills 0.25, while 30 gives 1.5 and is held at 1.
    return std::clamp(energy / cost, 0.0f, 1.0f);
}

std::string UIAbilityButton::CooldownText(float secondsLeft) {
    // Halves round away from zero, as the shown tenths are read.
    return fmt::format("{:.1f}", std::round(secondsLeft * 10.0f) / 10.0f);
}

void UIAbilityButton::OnDestroy() {
    Unsubscribe();
}

void UIAbilityButton::Handler_OnActivate(bool isActive) {
    ShowCostBadge(isActive);
    SetShown(deactivateIcon.Get(), !isActive);
    SetView(false);
}

void UIAbilityButton::Handler_OnJammed(bool isJammed) {
    // A jam borrows the cooldown view, with a full shade and a word in place of the seconds; a
    // later cooldown tick overwrites both.
    SetView(isJammed);
    if (cooldownImage) {
        cooldownImage->SetFillAmount(1.0f);
    }
    if (cooldownText) {
        cooldownText->text = isJammed ? "jammed" : "";
    }
}

void UIAbilityButton::BattleEnergy_OnChange(float value) {
    AbilityHandler* handler = handler_.Get();
    if (energyFill && handler) {
        energyFill->SetFillAmount(EnergyFill(value, Cost(*handler)));
    }
}

void UIAbilityButton::SetView(bool isOnCooldown) {
    SetShown(cooldownImage.Get(), isOnCooldown);
    SetShown(cooldownText.Get(), isOnCooldown);
    if (icon) {
        icon->color = glm::vec4(1.0f, 1.0f, 1.0f, isOnCooldown ? kDimmedAlpha : 1.0f);
    }
}

void UIAbilityButton::ShowCostBadge(bool active) {
    if (!energyText) {
        return;
    }
    if (platform::Transform* badge = energyText->GetTransform().Parent()) {
        badge->GetSceneObject().SetActive(active);
    }
}

void UIAbilityButton::Unsubscribe() {
    if (energy_ && energyToken_) {
        // The callback captures a bare this, and the shared record can outlive the button, so it
        // has to be left before the pointer is released.
        energy_->OnChange.Unsubscribe(energyToken_);
    }
    energy_.reset();
    energyToken_ = {};
    if (AbilityHandler* handler = handler_.Get()) {
        handler->OnTickCooldown.Unsubscribe(this, &UIAbilityButton::Handler_OnTickCooldown);
        handler->OnActivate.Unsubscribe(this, &UIAbilityButton::Handler_OnActivate);
        handler->OnJammed.Unsubscribe(this, &UIAbilityButton::Handler_OnJammed);
    }
    handler_ = nullptr;
}

}  // namespace railguard
