#pragma once

#include "platform/core/Component.h"

namespace railguard {

// Hides its object, and whatever hangs under it, in production builds: developer controls.
class AdminElement : public platform::Behaviour {
public:
    template <class V>
    void VisitFields(V&) {}

    void OnStart() override;
};

}  // namespace railguard
