#pragma once

#include <memory>
#include <string>

#include "battle/BattleSelector.h"
#include "battle/TargetMark.h"
#include "combat/TargetFinder.h"
#include "combat/Unit.h"
#include "data/Team.h"
#include "platform/content/AssetDatabase.h"
#include "platform/render/Camera.h"
#include "support/EngineFixture.h"
#include "support/TempContent.h"

namespace battletest {

// A battle scene cut down to what selection needs: a camera at the origin looking along +z,
// a started and open selector whose marks come from a small prototype, and helpers that
// build units (a train part holding a body that carries the target point) and weapons (a
// finder and its module's unit on one object, with an outline on its turret).
class BattleSelectorFixture : public testsupport::EngineFixture {
protected:
    static inline const railguard::Team kPlayer{1};
    static inline const railguard::Team kEnemy{2};

    BattleSelectorFixture();

    // The train part is named `name`; its body "Body" and the target point "Body/Aim" sit at
    // `position`.
    railguard::Unit& MakeUnit(const std::string& name, railguard::Team team, glm::vec3 position,
                              float health = 100.0f);
    railguard::TargetFinder& MakeWeapon(const std::string& name, railguard::Team team, float range,
                                        glm::vec3 position = {0, 0, 0});

    // Marks switched on in the scene, wherever they hang.
    int ShownMarks();
    bool OutlineShown(const railguard::TargetFinder& finder) const;

    testsupport::TempContent content;
    std::unique_ptr<platform::AssetDatabase> assets;
    platform::Camera* camera = nullptr;
    railguard::BattleSelector* selector = nullptr;
};

}  // namespace battletest
