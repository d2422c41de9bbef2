#pragma once

#include <optional>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace railguard {

// Keeps its object turned square to the main camera, so that a health bar or label floating
// over a train reads flat and upright from wherever the battle camera looks. With a
// `nearDistance` it also shrinks as the camera comes nearer than that, so that the labels of
// the train beside the camera do not swamp the rest (never below `smallestScale` of its size).
class FaceCamera : public platform::Behaviour {
public:
    float nearDistance = 0.0f;
    float smallestScale = 0.3f;

    template <class V>
    void VisitFields(V& v) {
        v("nearDistance", nearDistance);
        v("smallestScale", smallestScale);
    }

    void OnLateUpdate() override;

private:
    std::optional<glm::vec3> fullScale_;
};

}  // namespace railguard
