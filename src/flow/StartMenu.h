#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace railguard {

class UICommonButton;

// The start scene's menu: its start control sends the game on through the game manager.
class StartMenu : public platform::Behaviour {
public:
    platform::Ref<UICommonButton> startButton;

    template <class V>
    void VisitFields(V& v) {
        v("startButton", startButton);
    }

    void OnStart() override;
};

}  // namespace railguard
