#pragma once

#include <algorithm>
#include <vector>

namespace platform {

class Camera;
class Light;
class MeshRenderer;
class LineRenderer;
class TrailRenderer;
class ParticleSystem;
class TextMesh;
class SpriteRenderer;

// The switched-on cameras, lights and renderers of an engine, in the order they were switched
// on. Each registers itself while active and enabled, so drawing never walks the scene.
struct RenderRegistry {
    template <class T>
    struct List {
        std::vector<T*> items;
        void Add(T* item) {
            if (std::find(items.begin(), items.end(), item) == items.end()) {
                items.push_back(item);
            }
        }
        void Remove(T* item) { std::erase(items, item); }
    };

    List<Camera> cameras;
    List<Light> lights;
    List<MeshRenderer> meshes;
    List<LineRenderer> lines;
    List<TrailRenderer> trails;
    List<ParticleSystem> particles;
    List<TextMesh> texts;
    List<SpriteRenderer> sprites;
};

}  // namespace platform
