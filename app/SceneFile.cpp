/*
 * Puts a named scene into the engine in three passes over its root objects: build, fill, switch
 * on. A failed fill destroys the roots already built, so the caller is left with a filled scene or
 * none.
 */
#include "SceneFile.h"

#include <vector>

#include "platform/content/ObjectBuilder.h"
#include "platform/content/ObjectTree.h"
#include "platform/content/Scene.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

bool OpenNamedScene(platform::Engine& engine, const platform::AssetDatabase& content, const std::string& name,
                    std::string& error) {
    const std::string assetName = "scenes/" + name;
    const auto* scene = content.Get<platform::Scene>(assetName);
    if (!scene) {
        error = "there is no scene asset " + assetName;
        return false;
    }
    // As the scene manager does: build every tree switched off, fill the fields, then switch
    // the roots on as authored, so no life call sees a half-set component.
    platform::ObjectBuilder builder(engine);
    // These are tested before each later use, while the raw pointers in `built` serve only the
    // fill that follows directly.
    std::vector<platform::Ref<platform::SceneObject>> roots;
    std::vector<platform::SceneObject*> built;
    for (const platform::ObjectDef& def : scene->Objects()) {
        platform::SceneObject& root = builder.Build(def, nullptr);
        roots.emplace_back(&root);
        built.push_back(&root);
    }
    platform::ContentErrors errors;
    if (!builder.Fill(scene->File(), scene->Assets(), platform::LiveTree(built, platform::TreeTop::Roots),
                      errors)) {
        // Fill can fail without listing an error, and front() on an empty list is undefined.
        error = errors.empty() ? assetName + ": cannot be built" : errors.front().ToString();
        for (const auto& root : roots) {
            if (root) {
                engine.DestroyImmediate(*root);
            }
        }
        return false;
    }
    const auto& defs = scene->Objects();
    for (std::size_t i = 0; i < roots.size(); ++i) {
        // Roots and defs share their order, so i pairs a root with its authored flag; a root that
        // is gone by now is skipped.
        if (platform::SceneObject* root = roots[i].Get()) {
            root->SetActive(defs[i].active);
        }
    }
    return true;
}
