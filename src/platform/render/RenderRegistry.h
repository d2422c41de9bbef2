#pragma once

#include <algorithm>
#include <cstddef>
#include <unordered_map>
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
// on (meshes excepted, see UnorderedList). Each registers itself while active and enabled, so drawing never walks the scene.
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

    // For the thousands of opaque meshes, whose draw order the depth buffer makes irrelevant:
    // adding and removing are constant time (a removal moves the last one into the gap), so
    // switching a whole scene off is not quadratic.
    template <class T>
    struct UnorderedList {
        std::vector<T*> items;
        std::unordered_map<T*, std::size_t> index;
        void Add(T* item) {
            if (index.emplace(item, items.size()).second) {
                items.push_back(item);
            }
        }
        void Remove(T* item) {
            const auto it = index.find(item);
            if (it == index.end()) {
                return;
            }
            const std::size_t at = it->second;
            index.erase(it);
            if (at + 1 != items.size()) {
                items[at] = items.back();
                index[items[at]] = at;
            }
            items.pop_back();
        }
    };

    List<Camera> cameras;
    List<Light> lights;
    UnorderedList<MeshRenderer> meshes;
    List<LineRenderer> lines;
    List<TrailRenderer> trails;
    List<ParticleSystem> particles;
    List<TextMesh> texts;
    List<SpriteRenderer> sprites;
};

}  // namespace platform
