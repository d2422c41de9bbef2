/*
 * Checks a scene's root objects once they are read and keeps the resulting tree, so that Validate
 * can run the component checks on it later.
 */
#include "platform/content/Scene.h"

#include "platform/content/AssetRegistration.h"
#include "platform/content/ObjectTree.h"

namespace platform {

namespace {
const AssetRegistration<Scene> kRegistration("Scene");
}  // namespace

Scene::~Scene() = default;

void Scene::Validate(const AssetDatabase& assets, ContentErrors& errors) const {
    if (read_) {
        read_->RunComponentChecks(assets, File(), errors);
    }
}

void Scene::AfterRead(FieldReader& reader) {
    assets_ = reader.Assets();
    read_ = CheckObjectTree(reader, objects_, "/objects", TreeTop::Roots);
}

}  // namespace platform
