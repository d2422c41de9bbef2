#pragma once

#include <functional>

#include "battle/IBattleSettings.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace railguard {

class UISettings;

// The settings overlay as the battle drives it: the game flow puts one beside the battle
// scene's overlay, so the top bar's button opens it and its exit button leaves the battle.
class BattleSettingsPanel : public platform::Behaviour, public IBattleSettings {
public:
    void Init(UISettings& settings);

    void Show() override;
    void Hide() override;
    void Set(std::function<void()> onExit) override;

private:
    platform::Ref<UISettings> settings_;
};

}  // namespace railguard
