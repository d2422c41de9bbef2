#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/content/EnumNames.h"
#include "platform/render/Color.h"
#include "platform/render/Gradient.h"
#include "platform/render/Renderer.h"

namespace platform {

// What a particle system does to its object once it has stopped and its last particle died.
enum class ParticleStopAction { None, Disable, Destroy };

// How Stop treats the particles already alive.
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

// Emits camera-facing particles from its object along its forward axis, in a cone, and moves
// them in world space in scaled time. A cycle lasts `duration`; bursts fire at their times
// within each cycle and `rateOverTime` emits continuously. It plays when switched on when
// `playOnAwake` is set; switching it off clears it.
class ParticleSystem : public Renderer {
public:
    ParticleSystem() : Renderer(RenderQueue::Blended) {}

    struct Burst {
        float time = 0.0f;
        int count = 1;

        template <class V>
        void VisitFields(V& v) {
            v("time", time);
            v("count", count);
        }
    };
    struct Particle {
        glm::vec3 position{0.0f};
        glm::vec3 velocity{0.0f};
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 1.0f;
        Color startColor{1.0f};
        Color color{1.0f};  // startColor times the colour over life at the particle's age
    };

    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor{1.0f};
    float gravityModifier = 0.0f;  // times the world's 9.81 m/s² downward
    float shapeAngle = 25.0f;      // half-angle of the emission cone, degrees
    float rateOverTime = 10.0f;    // particles per second while emitting
    std::vector<Burst> bursts;
    bool useColorOverLifetime = false;
    Gradient colorOverLifetime;
    int maxParticles = 1000;
    ParticleStopAction stopAction = ParticleStopAction::None;

    template <class V>
    void VisitFields(V& v) {
        v("duration", duration);
        v("looping", looping);
        v("playOnAwake", playOnAwake);
        v("startLifetime", startLifetime);
        v("startSpeed", startSpeed);
        v("startSize", startSize);
        v("startColor", startColor);
        v("gravityModifier", gravityModifier);
        v("shapeAngle", shapeAngle);
        v("rateOverTime", rateOverTime);
        v("bursts", bursts);
        v("useColorOverLifetime", useColorOverLifetime);
        v("colorOverLifetime", colorOverLifetime);
        v("maxParticles", maxParticles);
        v("stopAction", stopAction);
    }

    // Starts a fresh cycle (a playing system goes on as it was).
    void Play(bool withChildren = true);
    // Ends emission; live particles fade out on their own unless cleared.
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    // Removes every live particle; playing goes on.
    void Clear(bool withChildren = true);
    // Emits `count` particles now, playing or not.
    void Emit(int count);

    // Playing: emitting or still showing particles after a stop.
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return emitting_; }
    // Playing or holding live particles.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }

    void Submit(RenderFrame& frame) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    template <class F>
    void ForEach(bool withChildren, F&& f);
    void Simulate(float dt);
    void EmitAt(float cycleTime, float dt);
    void SpawnOne();
    void Finish();

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float cycleTime_ = 0.0f;
    float emitDebt_ = 0.0f;  // fractional particles owed by the rate
};

}  // namespace platform

template <>
struct platform::EnumNames<platform::ParticleStopAction> {
    static constexpr std::array<std::string_view, 3> names{"None", "Disable", "Destroy"};
};
