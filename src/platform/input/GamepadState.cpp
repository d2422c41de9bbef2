/*
 * Merges the connected pads into one set of buttons and axes. Changes that can let go of or press
 * a button run inside Change, which compares the merged buttons before and after and records the
 * differences as this frame's presses and releases. BeginFrame must therefore run before the
 * frame's input is applied, or it would wipe those records.
 */
#include "platform/input/GamepadState.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Also refuses values cast from outside the enumeration, negative ones included.
bool Known(GamepadButton button) {
    return static_cast<std::size_t>(button) < static_cast<std::size_t>(GamepadButton::Count);
}
bool Known(GamepadAxis axis) {
    return static_cast<std::size_t>(axis) < static_cast<std::size_t>(GamepadAxis::Count);
}
bool IsTrigger(GamepadAxis axis) {
    return axis == GamepadAxis::LeftTrigger || axis == GamepadAxis::RightTrigger;
}
}  // namespace

// The pointer leads into pads_, so it must not be used after a pad is added or removed.
GamepadState::Pad* GamepadState::Find(int id) {
    const auto found = std::find_if(pads_.begin(), pads_.end(), [id](const Pad& p) { return p.id == id; });
    return found == pads_.end() ? nullptr : &*found;
}

// If two pads hold South and one lets go, South is held before and after, so no release is
// recorded. A press and release within one frame sets both flags.
template <class F>
void GamepadState::Change(F&& change) {
    std::array<bool, kButtons> before{};
    for (std::size_t b = 0; b < kButtons; ++b) {
        before[b] = GetButton(static_cast<GamepadButton>(b));
    }
    change();
    for (std::size_t b = 0; b < kButtons; ++b) {
        const bool now = GetButton(static_cast<GamepadButton>(b));
        if (now && !before[b]) {
            pressed_[b] = true;
        } else if (!now && before[b]) {
            released_[b] = true;
        }
    }
}

void GamepadState::Connect(int id) {
    if (!Find(id)) {
        pads_.push_back({id, {}, {}});
    }
}

void GamepadState::Disconnect(int id) {
    // Erased inside Change so that buttons only this pad held count as released.
    Change([&] { std::erase_if(pads_, [id](const Pad& p) { return p.id == id; }); });
}

void GamepadState::SetButton(int id, GamepadButton button, bool down) {
    Pad* pad = Find(id);
    if (!pad || !Known(button)) {
        return;
    }
    Change([&] { pad->held[static_cast<std::size_t>(button)] = down; });
}

void GamepadState::SetAxis(int id, GamepadAxis axis, float value) {
    Pad* pad = Find(id);
    // NaN is refused because clamp would pass it through: its comparisons are all false.
    if (!pad || !Known(axis) || std::isnan(value)) {
        return;
    }
    pad->axes[static_cast<std::size_t>(axis)] = std::clamp(value, IsTrigger(axis) ? 0.0f : -1.0f, 1.0f);
}

void GamepadState::ReleaseAll() {
    Change([&] {
        for (Pad& pad : pads_) {
            pad.held.fill(false);
            pad.axes.fill(0.0f);
        }
    });
}

void GamepadState::BeginFrame() {
    pressed_.fill(false);
    released_.fill(false);
}

bool GamepadState::GetButton(GamepadButton button) const {
    if (!Known(button)) {
        return false;
    }
    return std::any_of(pads_.begin(), pads_.end(),
                       [button](const Pad& p) { return p.held[static_cast<std::size_t>(button)]; });
}

bool GamepadState::GetButtonDown(GamepadButton button) const {
    return Known(button) && pressed_[static_cast<std::size_t>(button)];
}

bool GamepadState::GetButtonUp(GamepadButton button) const {
    return Known(button) && released_[static_cast<std::size_t>(button)];
}

float GamepadState::GetAxis(GamepadAxis axis) const {
    if (!Known(axis)) {
        return 0.0f;
    }
    float strongest = 0.0f;
    for (const Pad& pad : pads_) {
        const float v = pad.axes[static_cast<std::size_t>(axis)];
        // Compares magnitudes but keeps the sign: -0.8 beats 0.5. On a tie the pad connected
        // earlier wins.
        if (std::abs(v) > std::abs(strongest)) {
            strongest = v;
        }
    }
    return strongest;
}

}  // namespace platform
