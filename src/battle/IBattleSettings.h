#pragma once

#include <functional>

namespace railguard {

// The battle's settings panel as the battle drives it: opened from the top bar, with an exit
// control only when the battle offers one (an empty action shows none).
class IBattleSettings {
public:
    virtual ~IBattleSettings() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Set(std::function<void()> onExit) = 0;
};

}  // namespace railguard
