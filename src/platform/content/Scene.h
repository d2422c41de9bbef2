#pragma once

#include <memory>
#include <vector>

#include "platform/content/Asset.h"
#include "platform/content/ObjectDef.h"

namespace platform {

class DefinitionTree;

// An authored scene ({"type": "Scene", "objects": [...]}): its root objects, built by the
// SceneManager when the scene is loaded. Paths in its references start with a root's name.
class Scene final : public Asset {
public:
    template <class V>
    void VisitFields(V& v) {
        v("objects", objects_);
    }
    ~Scene() override;
    void AfterRead(FieldReader& reader) override;
    // The checks of its components that need the whole content.
    void Validate(const AssetDatabase& assets, ContentErrors& errors) const override;

    const std::vector<ObjectDef>& Objects() const { return objects_; }
    const AssetDatabase* Assets() const { return assets_; }

private:
    std::vector<ObjectDef> objects_;
    const AssetDatabase* assets_ = nullptr;
    std::unique_ptr<DefinitionTree> read_;
};

}  // namespace platform
