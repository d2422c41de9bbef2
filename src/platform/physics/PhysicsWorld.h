#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

#include <glm/glm.hpp>

#include "platform/core/EngineSystem.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

class BulletWorld;
class Collider;
class Engine;
class Rigidbody;

// The engine's physics scene (engine.Global<PhysicsWorld>()): the bodies and colliders that are
// switched on, world gravity, the layer collision matrix and ray casts. It advances in the
// engine's fixed steps; after each step dynamic bodies write their placement back, then
// OnContact goes to both sides of every pair of solid colliders that began touching and
// OnTriggerEnter to both sides of every new trigger overlap, ordered by when the colliders
// joined the world. Each side is the object of the collider that touched, not its body's.
class PhysicsWorld final : public EngineSystem {
public:
    static constexpr glm::vec3 kDefaultGravity{0.0f, -9.81f, 0.0f};
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    glm::vec3 Gravity() const { return gravity_; }
    // A vector that is not finite is logged and ignored.
    void SetGravity(glm::vec3 gravity);

    // All pairs of layers collide until switched off; out-of-range layers are logged.
    void SetLayerCollision(int layerA, int layerB, bool collide);
    bool LayersCollide(int layerA, int layerB) const;

    // The nearest collider along the ray within maxDistance whose object's layer is in the
    // mask. Trigger colliders are skipped unless asked for. None for a zero or non-finite
    // direction.
    std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance = kUnlimited,
                                      int layerMask = PhysicsLayers::kDefaultRaycastLayers,
                                      bool hitTriggers = false);

    // Number of fixed steps taken so far.
    std::int64_t StepCount() const { return stepCount_; }

    // Called by the components as they switch on and off.
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);

    void FixedStep(float step) override;

private:
    struct DispatchScratch;
    void Dispatch();

    Engine& engine_;
    glm::vec3 gravity_ = kDefaultGravity;
    std::array<std::uint32_t, PhysicsLayers::kCount> layerMatrix_;
    std::unique_ptr<BulletWorld> bullet_;
    std::int64_t stepCount_ = 0;
    // The step's events and each pair's receivers, kept between steps for their capacity.
    std::unique_ptr<DispatchScratch> scratch_;
};

}  // namespace platform
