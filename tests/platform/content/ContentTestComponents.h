#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/content/AssetRef.h"
#include "platform/content/Prototype.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "support/EngineFixture.h"

namespace contenttest {

struct ITarget {
    virtual ~ITarget() = default;
};

// Records, in OnCreate, which of its fields were already set, and its life calls.
class Probe : public platform::Behaviour, public ITarget {
public:
    float speed = 0.0f;
    std::string label;
    platform::Ref<platform::Transform> target;
    platform::Ref<Probe> partner;
    platform::Ref<ITarget> anyTarget;
    platform::AssetRef<platform::Prototype> spawn;

    static inline testsupport::CallLog* log = nullptr;
    float speedAtCreate = -1.0f;
    bool targetSetAtCreate = false;

    template <class V>
    void VisitFields(V& v) {
        v("speed", speed);
        v("label", label);
        v("target", target);
        v("partner", partner);
        v("anyTarget", anyTarget);
        v("spawn", spawn);
    }

    void OnCreate() override {
        speedAtCreate = speed;
        targetSetAtCreate = static_cast<bool>(target);
        Add("Create");
    }
    void OnEnable() override { Add("Enable"); }
    void OnDisable() override { Add("Disable"); }
    void OnDestroy() override { Add("Destroy"); }

private:
    void Add(const char* call) {
        if (log) {
            log->Add(label + "." + call);
        }
    }
};

// A component whose construction fails while `failing` is set.
class Fragile : public platform::Behaviour {
public:
    static inline bool failing = false;
    Fragile() {
        if (failing) {
            throw std::runtime_error("fragile component refused to build");
        }
    }
    template <class V>
    void VisitFields(V&) {}
};

// A component with no fields of its own, to be found by type.
class Marker : public platform::Behaviour {
public:
    int value = 0;
    template <class V>
    void VisitFields(V& v) {
        v("value", value);
    }
};

// Clones `prototype` when it is created: a clone that clones its own prototype this way is
// a cycle no content check can see.
class Replicator : public platform::Behaviour {
public:
    static inline const platform::Prototype* prototype = nullptr;

    template <class V>
    void VisitFields(V&) {}
    void OnCreate() override {
        if (prototype) {
            prototype->Instantiate(GetEngine(), &GetSceneObject().GetTransform());
        }
    }
};

// A list of structures that mix values with references into the tree: clones copy the values
// decoded at load and resolve the references in their own tree.
class Roster : public platform::Behaviour {
public:
    struct Entry {
        std::string name;
        int count = 0;
        platform::Ref<platform::Transform> at;
        template <class V>
        void VisitFields(V& v) {
            v("name", name);
            v("count", count);
            v("at", at);
        }
    };
    std::vector<Entry> entries;
    Entry lead;
    template <class V>
    void VisitFields(V& v) {
        v("entries", entries);
        v("lead", lead);
    }
};

}  // namespace contenttest
