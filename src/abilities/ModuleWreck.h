#pragma once

namespace platform {
class Component;
}

namespace railguard {

// Switches off everything switchable on the module's object and beneath it, inactive parts
// included: how a support module becomes a wreck.
void SwitchOffModule(const platform::Component& module);

}  // namespace railguard
