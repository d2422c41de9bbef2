#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace railguard {

class AbilityHandler;
class ValueData;

// One ability of the player's train on screen: its icon and energy cost, how much of the
// cost the battle energy covers, the cooldown shade with its seconds, and the jammed view. A
// tap asks the handler to fire; the handler decides.
class UIAbilityButton : public platform::Behaviour {
public:
    platform::Ref<platform::Button> button;
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Image> deactivateIcon;
    platform::Ref<platform::Image> cooldownImage;
    platform::Ref<platform::Image> energyFill;
    platform::Ref<platform::Text> cooldownText;
    // Its parent object is the cost badge.
    platform::Ref<platform::Text> energyText;

    template <class V>
    void VisitFields(V& v) {
        v("button", button);
        v("icon", icon);
        v("deactivateIcon", deactivateIcon);
        v("cooldownImage", cooldownImage);
        v("energyFill", energyFill);
        v("cooldownText", cooldownText);
        v("energyText", energyText);
    }

    void Init(AbilityHandler& handler);
    // None before Init and once the handler is gone.
    AbilityHandler* Handler() const { return handler_.Get(); }

    void Handler_OnTickCooldown(float secondsLeft, float reloadingProgress);

    // How much of `cost` the energy covers, from 0 to 1; an ability that costs nothing is
    // always covered.
    static float EnergyFill(float energy, float cost);
    // One decimal.
    static std::string CooldownText(float secondsLeft);

    void OnDestroy() override;

private:
    void Handler_OnActivate(bool isActive);
    void Handler_OnJammed(bool isJammed);
    void BattleEnergy_OnChange(float value);
    void SetView(bool isOnCooldown);
    void ShowCostBadge(bool active);
    void Unsubscribe();

    platform::Ref<AbilityHandler> handler_;
    // The energy record is not an engine object: kept to leave it by token.
    std::shared_ptr<ValueData> energy_;
    platform::EventToken energyToken_;
};

}  // namespace railguard
