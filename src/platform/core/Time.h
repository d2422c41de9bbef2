#pragma once

#include <cstdint>

namespace platform {

// The engine's clock for one frame. Scaled time stops at a time scale of 0; unscaled time
// always follows the real frame time.
struct TimeState {
    static constexpr float kDefaultFixedDeltaTime = 0.02f;

    float deltaTime = 0.0f;  // scaled; the fixed step while fixed updates run
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = kDefaultFixedDeltaTime;
    float timeScale = 1.0f;
    float maximumDeltaTime = 1.0f / 3.0f;  // a long stall is not replayed as many fixed steps
    double time = 0.0;                     // scaled seconds since start
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};

// Time of the current engine, for game code.
namespace Time {
float DeltaTime();
float UnscaledDeltaTime();
float FixedDeltaTime();
float TimeScale();
void SetTimeScale(float scale);
double Now();
double UnscaledNow();
std::int64_t FrameCount();
}  // namespace Time

}  // namespace platform
