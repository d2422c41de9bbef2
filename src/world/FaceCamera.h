#pragma once

#include "platform/core/Component.h"

namespace railguard {

// Keeps its object turned square to the main camera, so that a health bar or label floating
// over a train reads flat and upright from wherever the battle camera looks.
class FaceCamera : public platform::Behaviour {
public:
    template <class V>
    void VisitFields(V&) {}

    void OnLateUpdate() override;
};

}  // namespace railguard
