/*
 * Runs particle effects: each update ages and moves the live particles, then emits new ones, and
 * Submit turns what is alive into camera-facing quads. EmitAt works out how many are due in a
 * slice of the cycle and passes the count to Emit, which calls SpawnOne for each. Two flags carry
 * the state: emitting_ means new particles still come, while playing_ stays set until the last one
 * has died and Finish runs the stop action.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/UnlitGeometry.h"

namespace platform {

static const ComponentRegistration<ParticleSystem> kRegistration("ParticleSystem");

namespace {
constexpr float kGravity = 9.81f;
}

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    // Listed before any is called, as a call may switch systems off. An effect has a handful
    // of systems, so the list usually stays on the stack: playing one every shot allocates nothing.
    struct Family {
        std::array<ParticleSystem*, 16> near{};
        std::size_t count = 0;
        std::vector<ParticleSystem*> more;
    } family;
    GetSceneObject().VisitSubtree(false, [list = &family](const SceneObject& o) {
        for (const auto& c : o.Components()) {
            auto* system = c->IsAlive() ? dynamic_cast<ParticleSystem*>(c.get()) : nullptr;
            if (!system) {
                continue;
            }
            // The first 16 go in the array and a 17th starts the vector; running the array first
            // below keeps the order of the visit.
            if (list->count < list->near.size()) {
                list->near[list->count++] = system;
            } else {
                list->more.push_back(system);
            }
        }
        return true;
    });
    for (std::size_t i = 0; i < family.count; ++i) {
        f(*family.near[i]);
    }
    for (ParticleSystem* system : family.more) {
        f(*system);
    }
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) {
        // A system that has stopped but still shows particles passes this check and starts over,
        // keeping those particles.
        if (s.playing_ && s.emitting_) {
            return;
        }
        s.playing_ = true;
        s.emitting_ = true;
        s.cycleTime_ = 0.0f;
        s.emitDebt_ = 0.0f;
        // Bursts at time 0 go off with the play itself.
        s.EmitAt(0.0f, 0.0f);
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    ForEach(withChildren, [behavior](ParticleSystem& s) {
        // Finish clears playing_, so a second Stop ends here and does not run the stop action
        // again.
        if (!s.playing_) {
            return;
        }
        s.emitting_ = false;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) {
            s.particles_.clear();
        }
        // With particles left, OnUpdate calls Finish once the last has died.
        if (s.particles_.empty()) {
            s.Finish();
        }
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) { s.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        SpawnOne();
    }
}

void ParticleSystem::Submit(RenderFrame& frame) {
    const RenderFrame::View& eye = frame.Camera();
    const glm::vec2 solid = frame.SolidUv();
    auto& out = frame.List().unlit;
    for (const Particle& p : particles_) {
        const glm::vec3 r = eye.right * (p.size * 0.5f), u = eye.up * (p.size * 0.5f);
        unlit::PushQuad(out, {p.position - r - u, p.color, solid}, {p.position + r - u, p.color, solid},
                        {p.position + r + u, p.color, solid}, {p.position - r + u, p.color, solid});
    }
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnAwake) {
        // Children are left out: each starts by its own playOnAwake.
        Play(false);
    }
}

// Bypasses Finish, so switching off does not itself run the stop action.
void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    particles_.clear();
    playing_ = false;
    emitting_ = false;
}

void ParticleSystem::OnUpdate() {
    const float dt = Time::DeltaTime();
    // Moved before emission, so particles born in this update keep age 0 until the next.
    Simulate(dt);
    float remaining = dt;
    while (emitting_ && remaining > 0.0f) {
        // A looping cycle of no length would take steps of 0 and never leave this loop.
        if (duration <= 0.0f) {
            emitting_ = false;
            break;
        }
        // A looping step stops at the cycle's end: with duration 5, cycleTime_ 4.9 and dt 0.25 it
        // emits for 0.1, wraps, then emits for the other 0.15.
        const float step = looping ? std::min(remaining, duration - cycleTime_) : remaining;
        EmitAt(cycleTime_, step);
        cycleTime_ += step;
        remaining -= step;
        if (cycleTime_ >= duration) {
            if (looping) {
                cycleTime_ = 0.0f;
                EmitAt(0.0f, 0.0f);
            } else {
                emitting_ = false;
            }
        }
    }
    if (playing_ && !emitting_ && particles_.empty()) {
        Finish();
    }
}

// Packs the survivors to the front as it goes, keeping their order; kept never passes the particle
// being read, so nothing unread is overwritten.
void ParticleSystem::Simulate(float dt) {
    const glm::vec3 gravity{0.0f, -kGravity * gravityModifier, 0.0f};
    std::size_t kept = 0;
    for (Particle& p : particles_) {
        p.age += dt;
        if (p.age >= p.lifetime) {
            continue;
        }
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        const Color tint =
            useColorOverLifetime ? colorOverLifetime.Evaluate(p.age / p.lifetime) : Color(1.0f);
        p.color = p.startColor * tint;
        particles_[kept++] = p;
    }
    particles_.resize(kept);
}

// Emits what falls in the cycle interval (from, from + dt]: bursts whose time lies in it and
// the rate's share. With dt 0 only the bursts at exactly `from` fire.
void ParticleSystem::EmitAt(float from, float dt) {
    const float to = from + dt;
    for (const Burst& b : bursts) {
        // The start is left out so that a burst on the border of two steps fires once, in the
        // earlier one.
        const bool due = dt == 0.0f ? b.time == from : (b.time > from && b.time <= to && b.time <= duration);
        if (due) {
            Emit(b.count);
        }
    }
    if (dt > 0.0f && rateOverTime > 0.0f) {
        const float end = std::min(to, duration);
        emitDebt_ += rateOverTime * std::max(0.0f, end - from);
        // At rate 10 and steps of 0.016 the debt grows by 0.16, reaches 1.12 on the seventh, emits
        // one and keeps 0.12. The small addend lets a sum rounded to just under a whole number
        // count as whole.
        const int whole = static_cast<int>(emitDebt_ + 1e-4f);
        emitDebt_ -= static_cast<float>(whole);
        Emit(whole);
    }
}

void ParticleSystem::SpawnOne() {
    // At the limit a particle is dropped, not postponed: EmitAt has already taken it off the debt.
    if (static_cast<int>(particles_.size()) >= maxParticles) {
        return;
    }
    Random& random = GetEngine().GetRandom();
    const Transform& t = GetTransform();
    // A direction inside the cone around forward: a random turn about the axis, a random tilt.
    const float tilt = glm::radians(shapeAngle) * std::sqrt(random.Value());
    const float spin = random.Range(0.0f, glm::two_pi<float>());
    const glm::vec3 local{std::sin(tilt) * std::cos(spin), std::sin(tilt) * std::sin(spin), std::cos(tilt)};
    Particle p;
    p.position = t.Position();
    p.velocity = t.TransformDirection(local) * startSpeed;
    // Simulate divides the age by the lifetime, so it must stay above 0.
    p.lifetime = startLifetime > 0.0f ? startLifetime : 1e-3f;
    p.size = startSize;
    p.startColor = startColor;
    p.color = startColor * (useColorOverLifetime ? colorOverLifetime.Evaluate(0.0f) : Color(1.0f));
    particles_.push_back(p);
}

void ParticleSystem::Finish() {
    playing_ = false;
    emitting_ = false;
    switch (stopAction) {
        case ParticleStopAction::None:
            break;
        case ParticleStopAction::Disable:
            GetSceneObject().SetActive(false);
            break;
        case ParticleStopAction::Destroy:
            GetEngine().Destroy(GetSceneObject());
            break;
    }
}

}  // namespace platform
