#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include <glm/glm.hpp>

#include "platform/tween/Tween.h"

namespace platform {

// A tween of one value of type T (float, a glm vector, a colour as glm::vec4) from the value
// it finds when it starts to an end value. The path between them is a straight line unless
// a curve is given (the punch uses one): curve(start, easedProgress) gives the value.
template <class T>
class Tweener final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    using Curve = std::function<T(const T& start, float easedProgress)>;

    Tweener(Getter getter, Setter setter, T end, float duration, Ease ease)
        : Tween(duration, ease), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

    // A curve of the type the tween had before it was restarted is assigned in place, so a
    // curve kept in a named function object (not a lambda, which cannot be assigned) costs no
    // allocation when pooled tweens are set up again.
    template <class F>
    void SetCurve(F&& curve) {
        using Stored = std::decay_t<F>;
        if constexpr (std::is_copy_assignable_v<Stored>) {
            if (Stored* same = curve_.template target<Stored>()) {
                *same = std::forward<F>(curve);
                hasCurve_ = true;
                return;
            }
        }
        curve_ = std::forward<F>(curve);
        hasCurve_ = static_cast<bool>(curve_);
    }

    // Makes an ended tween new again with these, keeping its curve's storage for SetCurve.
    void Restart(Getter getter, Setter setter, T end, float duration, Ease ease) {
        Tween::Restart(duration, ease);
        getter_ = std::move(getter);
        setter_ = std::move(setter);
        hasCurve_ = false;
        start_ = T{};
        end_ = end;
        started_ = false;
    }
    const T& EndValue() const { return end_; }
    // Valid once the tween has started (its delay has passed).
    const T& StartValue() const { return start_; }
    bool HasStarted() const { return started_; }

protected:
    void Render(double seconds) override {
        if (!started_) {
            start_ = getter_();
            started_ = true;
        }
        const float progress = Duration() > 0.0f ? static_cast<float>(seconds / Duration()) : 1.0f;
        const float eased = EaseValue(GetEase(), progress);
        if (hasCurve_) {
            setter_(curve_(start_, eased));
        } else if (progress >= 1.0f) {
            setter_(end_);  // exactly the end value, not a rounded mix
        } else {
            setter_(start_ + (end_ - start_) * eased);
        }
    }

private:
    Getter getter_;
    Setter setter_;
    Curve curve_;
    bool hasCurve_ = false;
    T start_{};
    T end_;
    bool started_ = false;
};

}  // namespace platform
