#pragma once

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "platform/render/Renderer.h"

namespace platform {

class Camera;
class Light;

// The switched-on cameras, lights and renderers of an engine, each of which registers itself
// while active and enabled, so drawing never walks the scene. Renderers are kept by queue.
struct RenderRegistry {
    // For the few cameras and lights: in the order they were switched on.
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
    class UnorderedList {
    public:
        void Add(T* item) {
            if (index_.emplace(item, items_.size()).second) {
                items_.push_back(item);
            }
        }
        void Remove(T* item) {
            const auto it = index_.find(item);
            if (it == index_.end()) {
                return;
            }
            const std::size_t at = it->second;
            index_.erase(it);
            if (at + 1 != items_.size()) {
                items_[at] = items_.back();
                index_[items_[at]] = at;
            }
            items_.pop_back();
        }
        std::size_t Size() const { return items_.size(); }
        template <class F>
        void ForEach(F&& f) const {
            for (T* item : items_) {
                f(*item);
            }
        }

    private:
        std::vector<T*> items_;
        std::unordered_map<T*, std::size_t> index_;
    };

    // For blended geometry and overlays, whose order shows: kept in the order they were
    // switched on, yet adding and removing take constant time on average (a removal leaves a
    // gap, closed up once gaps are half the list), so returning a pool of effects is linear.
    template <class T>
    class OrderedList {
    public:
        void Add(T* item) {
            if (index_.emplace(item, slots_.size()).second) {
                slots_.push_back(item);
            }
        }
        void Remove(T* item) {
            const auto it = index_.find(item);
            if (it == index_.end()) {
                return;
            }
            slots_[it->second] = nullptr;
            index_.erase(it);
            if (index_.size() * 2 < slots_.size()) {
                CloseGaps();
            }
        }
        std::size_t Size() const { return index_.size(); }
        template <class F>
        void ForEach(F&& f) const {
            for (T* item : slots_) {
                if (item) {
                    f(*item);
                }
            }
        }

    private:
        void CloseGaps() {
            std::size_t kept = 0;
            for (T* item : slots_) {
                if (item) {
                    index_[item] = kept;
                    slots_[kept++] = item;
                }
            }
            slots_.resize(kept);
        }

        std::vector<T*> slots_;
        std::unordered_map<T*, std::size_t> index_;
    };

    void Add(Renderer& renderer) {
        switch (renderer.Queue()) {
            case RenderQueue::Opaque:
                return opaque.Add(&renderer);
            case RenderQueue::Blended:
                return blended.Add(&renderer);
            case RenderQueue::Overlay:
                return overlays.Add(&renderer);
        }
    }
    void Remove(Renderer& renderer) {
        switch (renderer.Queue()) {
            case RenderQueue::Opaque:
                return opaque.Remove(&renderer);
            case RenderQueue::Blended:
                return blended.Remove(&renderer);
            case RenderQueue::Overlay:
                return overlays.Remove(&renderer);
        }
    }

    List<Camera> cameras;
    List<Light> lights;
    UnorderedList<Renderer> opaque;
    OrderedList<Renderer> blended;
    OrderedList<Renderer> overlays;
};

}  // namespace platform
