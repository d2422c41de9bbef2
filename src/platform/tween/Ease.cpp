/*
 * Bends linear progress into eased progress and converts eases to and from their names. EaseValue
 * settles the two ends itself and uses the formulas only strictly between them. The In and InOut
 * forms of elastic and bounce are mirrored or halved copies of OutElastic and OutBounce, so a
 * change to either helper changes three eases. ParseEase and EaseName search one table, which
 * keeps both directions in step.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace platform {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;  // overshoot of about 10 %
// About 2.595, larger than kBack because each half of InOutBack is drawn at half height, which
// would shrink the overshoot.
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas that meet at 1. As n is d squared, the first reaches 1 at t = 1 / d; the later
// ones dip to 0.75, 0.9375 and 0.984375.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) {
        return n * t * t;
    }
    if (t < 2.0f / d) {
        // Shifts t so that 0 is the lowest point of this bounce.
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// A sine around 1 that fades as t grows. It starts at 1 - 1 = 0, but at t = 1 it gives about
// 1.0005, so the exact end has to come from EaseValue.
float OutElastic(float t) {
    constexpr float c = 2.0f * kPi / 3.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * c) + 1.0f;
}

// An ease without a row here would be rejected by ParseEase and named "Linear" by EaseName.
constexpr std::array<std::pair<std::string_view, Ease>, 19> kNames{{
    {"Linear", Ease::Linear},           {"InSine", Ease::InSine},
    {"OutSine", Ease::OutSine},         {"InOutSine", Ease::InOutSine},
    {"InQuad", Ease::InQuad},           {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad},     {"InCubic", Ease::InCubic},
    {"OutCubic", Ease::OutCubic},       {"InOutCubic", Ease::InOutCubic},
    {"InBack", Ease::InBack},           {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack},     {"InElastic", Ease::InElastic},
    {"OutElastic", Ease::OutElastic},   {"InOutElastic", Ease::InOutElastic},
    {"InBounce", Ease::InBounce},       {"OutBounce", Ease::OutBounce},
    {"InOutBounce", Ease::InOutBounce},
}};

}  // namespace

float EaseValue(Ease ease, float t) {
    if (!(t > 0.0f)) {
        return 0.0f;  // also NaN
    }
    if (t >= 1.0f) {
        return 1.0f;  // exact ends, whatever rounding the formulas would give
    }
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad:
            // The two halves mirror each other about (0.5, 0.5): t = 0.25 gives 0.125 and t = 0.75
            // gives 0.875.
            return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0f - std::pow(1.0f - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
        case Ease::InBack:
            // Negative until t is about 0.63, which is the pull back before the start; t = 0.5
            // gives about -0.088.
            return (kBack + 1.0f) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            // u runs from -1 to 0, which makes this InBack turned around: t = 0.5 gives about
            // 1.088.
            const float u = t - 1.0f;
            return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            if (t < 0.5f) {
                const float u = 2.0f * t;
                return u * u * ((kBackInOut + 1.0f) * u - kBackInOut) / 2.0f;
            }
            const float u = 2.0f * t - 2.0f;
            return (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f) / 2.0f;
        }
        case Ease::InElastic:
            return 1.0f - OutElastic(1.0f - t);
        case Ease::OutElastic:
            return OutElastic(t);
        case Ease::InOutElastic:
            return t < 0.5f ? (1.0f - OutElastic(1.0f - 2.0f * t)) / 2.0f
                            : (1.0f + OutElastic(2.0f * t - 1.0f)) / 2.0f;
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // Each half runs the full curve at double speed and half height: t = 0.25 takes
            // OutBounce(0.5) = 0.766 and gives (1 - 0.766) / 2, about 0.117.
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                            : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only by a value that is no enumerator, which then eases linearly.
    return t;
}

std::optional<Ease> ParseEase(std::string_view name) {
    for (const auto& [text, ease] : kNames) {
        if (text == name) {
            return ease;
        }
    }
    return std::nullopt;
}

std::string_view EaseName(Ease ease) {
    for (const auto& [text, value] : kNames) {
        if (value == ease) {
            return text;
        }
    }
    return "Linear";
}

}  // namespace platform
