/*
 * Draws a ValueData on a bar, a label and two colours. Init moves the subscription to the new data
 * and draws at once without animation; after that OnChange redraws for each reported value, easing
 * the bar's height. Both share fullScale_, the height that stands for full health, and scaling_,
 * the running tween.
 */
#include "combat/HUD_HP.h"

#include <fmt/format.h>

#include "data/ValueData.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "world/Utils.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<HUD_HP> kRegistration("HUD_HP");
constexpr float kScaleSeconds = 0.2f;
}  // namespace

void HUD_HP::Init(std::shared_ptr<ValueData> data) {
    // Must come before data_ is replaced, because it unsubscribes from the record data_ still
    // holds.
    Unsubscribe();
    data_ = std::move(data);
    if (!data_) {
        return;
    }
    data_->OnChange.Subscribe(this, &HUD_HP::OnChange);
    const float current = data_->CurrentValue();
    const float max = data_->MaxValue();
    if (bar) {
        platform::Transform& transform = bar->GetTransform();
        // Only the first Init sees the authored height: later ones find the bar drawn for
        // the health it showed.
        if (!fullScale_) {
            fullScale_ = transform.LocalScale();
        }
        // A tween left over from the earlier data would overwrite the scale set below.
        scaling_.Kill();
        const glm::vec3 full = *fullScale_;
        // With a full height of 2, a maximum of 100 and a current value of 25, the height becomes
        // 0.5.
        transform.SetLocalScale({full.x, Utils::Remap(0.0f, max, 0.0f, full.y, current), full.z});
    }
    SetLabel(current);
    if (changeColor) {
        // A zero maximum is shown as an empty bar's colour instead of dividing by zero.
        SetBarColor(max != 0.0f ? current / max : 0.0f);
    }
}

void HUD_HP::OnChange(float value) {
    const float max = data_ ? data_->MaxValue() : 0.0f;
    if (bar) {
        scaling_.Kill();
        // A height of 1 stands in when Init found no bar and so recorded no full scale.
        const float height = Utils::Remap(0.0f, max, 0.0f, fullScale_.value_or(glm::vec3(1.0f)).y, value);
        scaling_ = platform::TransformTweens::ScaleY(bar->GetTransform(), height, kScaleSeconds).Handle();
    }
    SetLabel(value);
    if (changeColor) {
        SetBarColor(max != 0.0f ? value / max : 0.0f);
    }
}

void HUD_HP::SetBarColor(float t) {
    if (!bar) {
        return;
    }
    platform::Material& material = bar->GetMaterial();
    material.SetColor("_TopColor", topGradient.Evaluate(t));
    material.SetColor("_BottomColor", bottomGradient.Evaluate(t));
}

void HUD_HP::SetLabel(float value) {
    if (label && data_) {
        label->text = fmt::format("{}/{}", value, data_->MaxValue());
    }
}

void HUD_HP::Unsubscribe() {
    if (data_) {
        data_->OnChange.Unsubscribe(this, &HUD_HP::OnChange);
    }
}

void HUD_HP::OnDestroy() {
    Unsubscribe();
}

}  // namespace railguard
