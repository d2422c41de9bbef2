/*
 * Forwards the battle's settings calls to the UISettings given to Init; while the reference yields
 * no object, each call does nothing and an exit handler passed to Set is dropped.
 */
#include "flow/BattleSettingsPanel.h"

#include "ui/UISettings.h"

namespace railguard {

void BattleSettingsPanel::Init(UISettings& settings) {
    settings_ = &settings;
}

void BattleSettingsPanel::Show() {
    if (UISettings* settings = settings_.Get()) {
        settings->Show();
    }
}

void BattleSettingsPanel::Hide() {
    if (UISettings* settings = settings_.Get()) {
        settings->Hide();
    }
}

void BattleSettingsPanel::Set(std::function<void()> onExit) {
    if (UISettings* settings = settings_.Get()) {
        settings->Set(std::move(onExit));
    }
}

}  // namespace railguard
