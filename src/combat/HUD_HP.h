#pragma once

#include <memory>
#include <optional>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Gradient.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/tween/TweenHandle.h"

namespace railguard {

class ValueData;

// A floating health bar: the bar's local Y scale shows the health fraction (tweened on
// change), its label reads "current/maximum", and its two colours may follow the fraction.
class HUD_HP : public platform::Behaviour {
public:
    platform::Ref<platform::MeshRenderer> bar;
    platform::Ref<platform::TextMesh> label;
    platform::Gradient topGradient;
    platform::Gradient bottomGradient;
    bool changeColor = false;

    template <class V>
    void VisitFields(V& v) {
        v("bar", bar);
        v("label", label);
        v("topGradient", topGradient);
        v("bottomGradient", bottomGradient);
        v("changeColor", changeColor);
    }

    // Follows `data` from now on and draws it at once. The bar's scale at the first Init is
    // its full height.
    void Init(std::shared_ptr<ValueData> data);
    void OnChange(float value);
    // Colours the bar's own material from the gradients at `t` (clamped to [0, 1]).
    void SetBarColor(float t);

    void OnDestroy() override;

private:
    void SetLabel(float value);
    void Unsubscribe();

    std::shared_ptr<ValueData> data_;
    std::optional<glm::vec3> fullScale_;
    platform::TweenHandle scaling_;
};

}  // namespace railguard
