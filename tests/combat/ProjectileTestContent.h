#pragma once

#include <memory>

#include "platform/content/AssetDatabase.h"
#include "support/TempContent.h"

namespace combattest {

// Prototypes of a bullet (tagged to deal damage, with a trail and an impact spark) and of a
// shell casing, in a content folder of their own.
class ProjectileTestContent {
public:
    ProjectileTestContent();

    const platform::AssetDatabase& Assets() const { return *assets_; }

private:
    testsupport::TempContent folder_;
    std::unique_ptr<platform::AssetDatabase> assets_;
};

}  // namespace combattest
