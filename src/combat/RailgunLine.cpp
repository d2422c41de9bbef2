/*
 * Draws the aiming line and animates its strength. Show sets the points and the full colour,
 * LaserRoutin then varies only the colour, and Hide drops the points. The pulse therefore needs a
 * Show before it to be seen.
 */
#include "combat/RailgunLine.h"

#include <algorithm>

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Time.h"
#include "platform/routine/Waits.h"

namespace railguard {

namespace {
const platform::ComponentRegistration<RailgunLine> kRegistration("RailgunLine");
}

void RailgunLine::Show(float range) {
    if (laser) {
        laser->startColor = startColor;
        laser->positions = {glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, range)};
    }
}

void RailgunLine::Hide() {
    if (laser) {
        laser->positions.clear();
    }
}

platform::Routine RailgunLine::LaserRoutin(platform::Ref<RailgunLine> line, float duration) {
    if (!line) {
        co_return;
    }
    // Seconds for one fade: a duration of 0.5 with blinkCount 4 gives ramps of 0.125.
    const float rampLength = duration / line->blinkCount;
    float elapsed = 0.0f;
    float t = 0.0f;
    bool rising = true;
    while (elapsed <= duration) {
        // The line can be destroyed during the wait for the next frame, so it is checked again on
        // each pass.
        if (!line) {
            co_return;
        }
        if (line->laser) {
            platform::Color color = line->startColor;
            // A long frame can carry t past 0 or 1 before the direction flips, hence the clamp.
            color.w *= std::clamp(t, 0.0f, 1.0f);
            line->laser->startColor = color;
        }
        const float dt = platform::Time::DeltaTime();
        elapsed += dt;
        t += rising ? dt / rampLength : -dt / rampLength;
        if (rising && t >= 1.0f) {
            rising = false;
        } else if (!rising && t <= 0.0f) {
            rising = true;
        }
        co_await platform::NextFrame();
    }
    // The last frame may leave the line partly faded, so full strength is restored.
    if (line && line->laser) {
        line->laser->startColor = line->startColor;
    }
}

}  // namespace railguard
