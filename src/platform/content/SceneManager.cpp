/*
 * Loads scenes over several frames and swaps them in for the loaded one. LoadSceneAsync only
 * queues a request; BeginFrame works on one load at a time, building some objects per call and
 * activating in a later call. Activate fills the fields, destroys the old roots that are not kept
 * and switches on the new ones, while Abandon ends a load that cannot go on. The shared SceneLoad
 * carries progress and outcome to the caller. SetContent has to come first, since without a build
 * list every index is refused.
 */
#include "platform/content/SceneManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/content/AssetDatabase.h"
#include "platform/content/ObjectTree.h"
#include "platform/content/Scene.h"
#include "platform/content/SceneBuildList.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace platform {

SceneManager::SceneManager(Engine& engine) : engine_(engine) {
    engine_.AddSystem(*this, SystemOrder::Scenes);
}

SceneManager::~SceneManager() {
    engine_.RemoveSystem(*this);
}

void SceneManager::SetContent(const AssetDatabase& assets) {
    // Checked before the assignment, so a throw leaves the previous build list in place.
    if (auto missing = MissingBuildList(assets)) {
        throw ContentException({std::move(*missing)});
    }
    buildList_ = assets.Get<SceneBuildList>(SceneBuildList::kAssetName);
}

std::optional<ContentError> SceneManager::MissingBuildList(const AssetDatabase& assets) {
    if (assets.Get<SceneBuildList>(SceneBuildList::kAssetName)) {
        return std::nullopt;
    }
    return ContentError{
        std::string(SceneBuildList::kAssetName) + ".json", "",
        "the content has no scene build list of type SceneBuildList (the game starts from it)"};
}

int SceneManager::SceneCount() const {
    return buildList_ ? buildList_->Count() : 0;
}

std::shared_ptr<const SceneLoad> SceneManager::LoadSceneAsync(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= SceneCount()) {
        throw std::out_of_range("scene build index " + std::to_string(buildIndex) + " is outside 0.." +
                                std::to_string(SceneCount() - 1));
    }
    auto load = std::make_shared<SceneLoad>(buildIndex);
    queued_.push_back(load);
    return load;
}

void SceneManager::KeepOnLoad(SceneObject& object) {
    // Activate spares kept objects only among the engine's roots; as a child, the object would be
    // destroyed along with its parent.
    if (object.Parent()) {
        object.GetTransform().SetParent(nullptr, true);
    }
    if (!IsKeptOnLoad(object)) {
        kept_.emplace_back(&object);
    }
}

bool SceneManager::IsKeptOnLoad(const SceneObject& object) const {
    return std::any_of(kept_.begin(), kept_.end(),
                       [&](const Ref<SceneObject>& r) { return r.Get() == &object; });
}

void SceneManager::BeginFrame() {
    // The next request is taken only when no load is under way, and its first part is built in
    // this same call.
    if (!current_) {
        if (queued_.empty()) {
            return;
        }
        current_ = std::make_unique<Loading>();
        current_->load = queued_.front();
        queued_.pop_front();
        current_->scene = &buildList_->Get(current_->load->BuildIndex());
        if (current_->scene->Broken()) {
            Log::Error("Scene {} has content errors and cannot be loaded", current_->scene->Name());
            // No root exists yet, so this just marks the load failed and done. The next request
            // waits for another call.
            Abandon(*current_);
            current_.reset();
            return;
        }
        current_->builder = std::make_unique<ObjectBuilder>(engine_);
        for (const ObjectDef& def : current_->scene->Objects()) {
            current_->totalObjects += def.CountObjects();
        }
    }
    try {
        // Tested before building, so activation comes at least one call after the last part and
        // the caller can see the built progress in between.
        if (current_->built) {
            Activate(*current_);
            current_.reset();
        } else {
            BuildPart(*current_);
        }
    } catch (const std::exception& e) {
        // A component constructor threw; the scene cannot be built as authored.
        Log::Error("Scene {}: {}", current_->scene->Name(), e.what());
        if (!current_->load->IsDone()) {
            Abandon(*current_);
        }
        current_.reset();
    }
}

void SceneManager::BuildPart(Loading& loading) {
    const auto& defs = loading.scene->Objects();
    std::size_t builtNow = 0;
    // At least one root is built per call, and a root's tree is never split, so a call can pass
    // the limit. With a limit of 50 and roots of 30 objects, two are built, 60 in all.
    while (loading.nextRoot < defs.size() && (builtNow == 0 || builtNow < kObjectsPerFrame)) {
        const ObjectDef& def = defs[loading.nextRoot++];
        loading.roots.emplace_back(&loading.builder->Build(def, nullptr));
        const std::size_t count = def.CountObjects();
        builtNow += count;
        loading.builtObjects += count;
    }
    // A scene without objects is built at once, so the division below never has a total of zero.
    if (loading.nextRoot >= defs.size()) {
        loading.built = true;
        loading.load->progress_ = kBuiltProgress;
    } else {
        // With 0.9 as the built progress, 30 of 120 objects give 0.225. The cap keeps the value
        // below the built progress while roots are left, even if rounding would reach it.
        loading.load->progress_ = std::min(kBuiltProgress * static_cast<float>(loading.builtObjects) /
                                               static_cast<float>(loading.totalObjects),
                                           std::nextafter(kBuiltProgress, 0.0f));
    }
}

void SceneManager::Activate(Loading& loading) {
    std::vector<SceneObject*> roots;
    // All roots are checked and filled before anything old is destroyed, so a failure up to there
    // leaves the loaded scene standing.
    for (const Ref<SceneObject>& root : loading.roots) {
        if (!root) {
            Log::Error("Scene {}: an object of the scene was destroyed while it loaded",
                       loading.scene->Name());
            Abandon(loading);
            return;
        }
        roots.push_back(root.Get());
    }
    ContentErrors errors;
    if (!loading.builder->Fill(loading.scene->File(), loading.scene->Assets(),
                               LiveTree(roots, TreeTop::Roots), errors)) {
        for (const ContentError& e : errors) {
            Log::Error("{}", e.ToString());
        }
        Abandon(loading);
        return;
    }
    // A copy, so that destroying objects does not change the list being walked. The new roots are
    // in it too and have to be told apart.
    const std::vector<SceneObject*> existing = engine_.Roots();
    for (SceneObject* object : existing) {
        const bool isNew = std::find(roots.begin(), roots.end(), object) != roots.end();
        if (!isNew && object->IsAlive() && !IsKeptOnLoad(*object)) {
            engine_.DestroyImmediate(*object);
        }
    }
    // Set before the roots are switched on, so their life calls run with the new scene already
    // recorded as the active one.
    loadedRoots_ = loading.roots;
    activeIndex_ = loading.load->BuildIndex();
    const auto& defs = loading.scene->Objects();
    // BuildPart adds one root per definition in order, so index i fits both lists.
    for (std::size_t i = 0; i < loading.roots.size(); ++i) {
        // A life call of an earlier root may have destroyed a later one.
        if (SceneObject* root = loading.roots[i].Get()) {
            root->SetActive(defs[i].active);
        }
    }
    loading.load->progress_ = 1.0f;
    loading.load->done_ = true;
}

void SceneManager::Abandon(Loading& loading) {
    for (const Ref<SceneObject>& root : loading.roots) {
        // A root may already be gone, which is one of the reasons for abandoning a load.
        if (root) {
            engine_.DestroyImmediate(*root);
        }
    }
    loading.load->failed_ = true;
    loading.load->done_ = true;
}

}  // namespace platform
