#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/LogCapture.h"

namespace platform::test {

// Records every contact and trigger entry its object hears, with the physics step it came in.
class ContactRecorder final : public Behaviour {
public:
    struct Entry {
        std::int64_t step;
        Contact contact;
    };
    struct TriggerEntry {
        std::int64_t step;
        Collider* other;
    };

    void OnContact(const Contact& contact) override {
        contacts.push_back({GetEngine().Global<PhysicsWorld>().StepCount(), contact});
    }
    void OnTriggerEnter(Collider& other) override {
        triggers.push_back({GetEngine().Global<PhysicsWorld>().StepCount(), &other});
    }

    std::vector<Entry> contacts;
    std::vector<TriggerEntry> triggers;
};

using testsupport::LogCapture;

// A fresh engine and physics world, with builders for the usual bodies.
class PhysicsTestContext {
public:
    static constexpr float kStep = 0.02f;

    // One frame of exactly one fixed step.
    void StepFixed(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            engine.Step(kStep);
        }
    }

    SceneObject& Object(const std::string& name, glm::vec3 position, Transform* parent = nullptr) {
        SceneObject& o = engine.CreateObject(name, parent);
        o.GetTransform().SetPosition(position);
        return o;
    }

    // A static box (no body) with a recorder.
    SceneObject& StaticBox(const std::string& name, glm::vec3 position, glm::vec3 size) {
        SceneObject& o = Object(name, position);
        o.AddComponent<BoxCollider>().SetSize(size);
        o.AddComponent<ContactRecorder>();
        return o;
    }

    // A dynamic sphere with a recorder; gravity as asked.
    SceneObject& Ball(const std::string& name, glm::vec3 position, float radius, bool gravity = true) {
        SceneObject& o = Object(name, position);
        o.AddComponent<SphereCollider>().SetRadius(radius);
        Rigidbody& body = o.AddComponent<Rigidbody>();
        body.SetUseGravity(gravity);
        o.AddComponent<ContactRecorder>();
        return o;
    }

    static ContactRecorder& Recorder(SceneObject& o) { return *o.GetComponent<ContactRecorder>(); }
    static Rigidbody& Body(SceneObject& o) { return *o.GetComponent<Rigidbody>(); }
    static glm::vec3 Position(SceneObject& o) { return o.GetTransform().Position(); }

    Engine engine{7};
    PhysicsWorld& world = engine.Global<PhysicsWorld>();
};

class PhysicsTest : public ::testing::Test, public PhysicsTestContext {};

}  // namespace platform::test
