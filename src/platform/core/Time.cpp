/*
 * Gives game code the clock of the current engine. Each call looks that engine up again and reads
 * or changes its TimeState directly, so nothing is cached here.
 */
#include "platform/core/Time.h"

#include "platform/core/Engine.h"

namespace platform::Time {

float DeltaTime() {
    const TimeState& t = Engine::Current().GetTime();
    return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float UnscaledDeltaTime() {
    return Engine::Current().GetTime().unscaledDeltaTime;
}
float FixedDeltaTime() {
    return Engine::Current().GetTime().fixedDeltaTime;
}
float TimeScale() {
    return Engine::Current().GetTime().timeScale;
}
void SetTimeScale(float scale) {
    // A negative scale becomes 0: -0.5 stops scaled time rather than running it backwards.
    Engine::Current().GetTime().timeScale = scale < 0.0f ? 0.0f : scale;
}
double Now() {
    return Engine::Current().GetTime().time;
}
double UnscaledNow() {
    return Engine::Current().GetTime().unscaledTime;
}
std::int64_t FrameCount() {
    return Engine::Current().GetTime().frameCount;
}

}  // namespace platform::Time
