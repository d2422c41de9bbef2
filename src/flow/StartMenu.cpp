/*
 * Wires the start button, if one is assigned, to the game manager; the manager is looked up at
 * each tap, so a tap without one does nothing.
 */
#include "flow/StartMenu.h"

#include "flow/GameManager.h"
#include "platform/content/ComponentRegistry.h"
#include "ui/UICommonButton.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<StartMenu> kRegistration("StartMenu");
}

void StartMenu::OnStart() {
    if (UICommonButton* button = startButton.Get()) {
        // The game manager plays the tap itself.
        button->SetClickAction(
            [] {
                if (GameManager* manager = GameManager::Instance()) {
                    manager->OnStartControl();
                }
            },
            false);
    }
}

}  // namespace railguard
