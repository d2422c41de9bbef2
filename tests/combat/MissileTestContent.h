#pragma once

#include <memory>
#include <string_view>
#include <type_traits>

#include <glm/vec3.hpp>

#include "combat/Unit.h"
#include "data/Team.h"
#include "platform/content/AssetDatabase.h"
#include "platform/content/Prototype.h"
#include "support/EngineFixture.h"
#include "support/TempContent.h"

namespace combattest {

// Prototypes of a rocket (with a smoke trail and an explosion), a two-rail rocket launcher
// firing them alternately, and a homing missile whose hull collider sits on a child, in a
// content folder of their own.
class MissileTestContent {
public:
    MissileTestContent();

    const platform::AssetDatabase& Assets() const { return *assets_; }
    const platform::Prototype& Get(const char* name) const {
        return *assets_->Get<platform::Prototype>(name);
    }

private:
    testsupport::TempContent folder_;
    std::unique_ptr<platform::AssetDatabase> assets_;
};

// Sets the authored field `name` of a record with no setters (shoot data) to a value.
template <class Value>
struct FieldSetter {
    std::string_view name;
    const Value& value;

    template <class Field>
    void operator()(std::string_view field, Field& member) {
        if constexpr (std::is_assignable_v<Field&, const Value&>) {
            if (field == name) {
                member = value;
            }
        }
    }
};

template <class Record, class Value>
void SetField(Record& record, std::string_view name, const Value& value) {
    FieldSetter<Value> setter{name, value};
    record.VisitFields(setter);
}

// A fresh engine with physics and the missile content, and targets to fire at.
class MissileFixture : public testsupport::EngineFixture {
protected:
    static constexpr float kTick = 0.02f;

    void SetUp() override;

    // A unit of `team` with a kinematic body and a box collider of `size` at `position`; its
    // target point is its own transform.
    railguard::Unit& MakeUnit(glm::vec3 position, railguard::Team team, float health = 100.0f,
                              glm::vec3 size = {1, 1, 1});
    // Root objects named `name`.
    int CountRoots(std::string_view name);

    MissileTestContent content;
};

}  // namespace combattest
