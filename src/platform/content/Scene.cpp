#include "platform/content/Scene.h"

#include "platform/content/AssetRegistration.h"
#include "platform/content/ObjectTree.h"

namespace platform {

namespace {
const AssetRegistration<Scene> kRegistration("Scene");
}  // namespace

void Scene::AfterRead(FieldReader& reader) {
    assets_ = reader.Assets();
    CheckObjectTree(reader, objects_, "/objects", TreeTop::Roots);
}

}  // namespace platform
