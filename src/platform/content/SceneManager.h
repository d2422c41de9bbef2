#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "platform/content/ContentError.h"
#include "platform/content/ObjectBuilder.h"
#include "platform/content/SceneLoad.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {

class AssetDatabase;
class Engine;
class Scene;
class SceneBuildList;

// Loads the scenes of the build list by build index, one at a time and over several
// frames: each frame (before input and physics) builds part of the next scene, inactive;
// the frame after the last part is built, the scene is activated: every root object of the
// engine except those kept on load is destroyed, and the new roots become active as
// authored. An engine global: engine.Global<SceneManager>().
class SceneManager final : public EngineSystem {
public:
    // Objects built per frame while loading; a root is never split across frames.
    static constexpr std::size_t kObjectsPerFrame = 64;
    static constexpr float kBuiltProgress = 0.9f;

    explicit SceneManager(Engine& engine);
    ~SceneManager() override;
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Takes the build list ("scenes/Build") from `assets`, which must outlive the loads.
    // Throws ContentException when it has none.
    void SetContent(const AssetDatabase& assets);
    // Why SetContent would refuse `assets`, or nothing; the content check runs it too.
    static std::optional<ContentError> MissingBuildList(const AssetDatabase& assets);
    int SceneCount() const;
    // The build index of the loaded scene; -1 before the first load completes.
    int ActiveSceneIndex() const { return activeIndex_; }

    // Queues a load; it starts next frame, or after the loads queued before it. Throws
    // std::out_of_range for an index outside the build list.
    std::shared_ptr<const SceneLoad> LoadSceneAsync(int buildIndex);

    // The object (moved to the root if it has a parent) survives every later scene load.
    void KeepOnLoad(SceneObject& object);
    bool IsKeptOnLoad(const SceneObject& object) const;

    // The first component of type T in the loaded scene's objects, or none.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const Ref<SceneObject>& root : loadedRoots_) {
            if (SceneObject* object = root.Get()) {
                if (T* found = object->GetComponentInChildren<T>(includeInactive)) {
                    return found;
                }
            }
        }
        return nullptr;
    }

    void BeginFrame() override;

private:
    struct Loading {
        std::shared_ptr<SceneLoad> load;
        const Scene* scene = nullptr;
        std::unique_ptr<ObjectBuilder> builder;
        std::vector<Ref<SceneObject>> roots;  // kept across frames, so never raw
        std::size_t nextRoot = 0;
        std::size_t builtObjects = 0;
        std::size_t totalObjects = 0;
        bool built = false;
    };

    void BuildPart(Loading& loading);
    void Activate(Loading& loading);
    void Abandon(Loading& loading);

    Engine& engine_;
    const SceneBuildList* buildList_ = nullptr;
    std::deque<std::shared_ptr<SceneLoad>> queued_;
    std::unique_ptr<Loading> current_;
    std::vector<Ref<SceneObject>> kept_;
    std::vector<Ref<SceneObject>> loadedRoots_;
    int activeIndex_ = -1;
};

}  // namespace platform
