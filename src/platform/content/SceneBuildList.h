#pragma once

#include <vector>

#include "platform/content/Asset.h"
#include "platform/content/AssetRef.h"
#include "platform/content/Scene.h"

namespace platform {

// The scenes of the build in build-index order ({"type": "SceneBuildList", "scenes":
// ["scenes/Start", ...]}); the game addresses scenes by that index.
class SceneBuildList final : public Asset {
public:
    static constexpr const char* kAssetName = "scenes/Build";

    template <class V>
    void VisitFields(V& v) {
        v("scenes", scenes_);
    }
    void AfterRead(FieldReader& reader) override;

    int Count() const { return static_cast<int>(scenes_.size()); }
    const Scene& Get(int buildIndex) const { return *scenes_.at(static_cast<std::size_t>(buildIndex)); }

private:
    std::vector<AssetRef<Scene>> scenes_;
};

}  // namespace platform
