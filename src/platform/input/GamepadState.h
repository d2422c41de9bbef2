#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "platform/input/GamepadAxis.h"
#include "platform/input/GamepadButton.h"

namespace platform {

// The game controllers plugged in, read as one: the game has one player, so a button is held
// while any pad holds it and an axis reads the pad that pushes it furthest. Pads are known by
// the id the back-end gives them; input from a pad that was never connected is ignored, and a
// pad that goes away lets go of everything it held.
class GamepadState {
public:
    void Connect(int id);
    void Disconnect(int id);
    void SetButton(int id, GamepadButton button, bool down);
    // Clamped to the axis's range.
    void SetAxis(int id, GamepadAxis axis, float value);
    // A lost focus: every pad lets go, and stays connected.
    void ReleaseAll();
    // Presses and releases of the last frame are forgotten.
    void BeginFrame();

    int Count() const { return static_cast<int>(pads_.size()); }
    bool GetButton(GamepadButton button) const;
    bool GetButtonDown(GamepadButton button) const;
    bool GetButtonUp(GamepadButton button) const;
    float GetAxis(GamepadAxis axis) const;

private:
    static constexpr std::size_t kButtons = static_cast<std::size_t>(GamepadButton::Count);
    static constexpr std::size_t kAxes = static_cast<std::size_t>(GamepadAxis::Count);
    struct Pad {
        int id = 0;
        std::array<bool, kButtons> held{};
        std::array<float, kAxes> axes{};
    };

    Pad* Find(int id);
    // Runs `change` on the pads and records which merged buttons it pressed or released.
    template <class F>
    void Change(F&& change);

    std::vector<Pad> pads_;
    std::array<bool, kButtons> pressed_{};
    std::array<bool, kButtons> released_{};
};

}  // namespace platform
