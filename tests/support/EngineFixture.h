#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "support/LogCapture.h"

namespace testsupport {

// Records named events in order, for tests that check the order of calls.
struct CallLog {
    std::vector<std::string> calls;
    void Add(std::string call) { calls.push_back(std::move(call)); }
    void Clear() { calls.clear(); }
};

// A fresh headless engine per test with a fixed seed, and helpers to step time by hand.
class EngineFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    platform::Engine& engine() { return *engine_; }
    platform::SceneObject& Make(const std::string& name = "Object", platform::SceneObject* parent = nullptr) {
        return engine_->CreateObject(name, parent ? &parent->GetTransform() : nullptr);
    }
    void Step(float seconds = kFrame) { engine_->Step(seconds); }
    void Frames(int count, float seconds = kFrame) {
        for (int i = 0; i < count; ++i) {
            engine_->Step(seconds);
        }
    }

    // Both outlive the engine, whose shutdown still makes life calls.
    LogCapture logCapture;
    CallLog calls;

private:
    std::unique_ptr<platform::Engine> engine_ = std::make_unique<platform::Engine>(12345u);
};

}  // namespace testsupport
