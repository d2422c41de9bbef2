#pragma once

#include <algorithm>
#include <cstddef>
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
    // switching a whole scene off is not quadratic. Each renderer holds its own place, so
    // effects switched on and off every shot allocate nothing.
    class UnorderedList {
    public:
        void Add(Renderer* item) {
            if (item->registrySlot_ != Renderer::kNoSlot) {
                return;
            }
            item->registrySlot_ = items_.size();
            items_.push_back(item);
        }
        void Remove(Renderer* item) {
            const std::size_t at = item->registrySlot_;
            if (at >= items_.size() || items_[at] != item) {
                return;
            }
            item->registrySlot_ = Renderer::kNoSlot;
            if (at + 1 != items_.size()) {
                items_[at] = items_.back();
                items_[at]->registrySlot_ = at;
            }
            items_.pop_back();
        }
        std::size_t Size() const { return items_.size(); }
        template <class F>
        void ForEach(F&& f) const {
            for (Renderer* item : items_) {
                f(*item);
            }
        }

    private:
        std::vector<Renderer*> items_;
    };

    // For blended geometry and overlays, whose order shows: kept in the order they were
    // switched on, yet adding and removing take constant time on average (a removal leaves a
    // gap, closed up once gaps are half the list), so returning a pool of effects is linear.
    class OrderedList {
    public:
        void Add(Renderer* item) {
            if (item->registrySlot_ != Renderer::kNoSlot) {
                return;
            }
            item->registrySlot_ = slots_.size();
            slots_.push_back(item);
            ++size_;
        }
        void Remove(Renderer* item) {
            const std::size_t at = item->registrySlot_;
            if (at >= slots_.size() || slots_[at] != item) {
                return;
            }
            item->registrySlot_ = Renderer::kNoSlot;
            slots_[at] = nullptr;
            --size_;
            if (size_ * 2 < slots_.size()) {
                CloseGaps();
            }
        }
        std::size_t Size() const { return size_; }
        template <class F>
        void ForEach(F&& f) const {
            for (Renderer* item : slots_) {
                if (item) {
                    f(*item);
                }
            }
        }

    private:
        void CloseGaps() {
            std::size_t kept = 0;
            for (Renderer* item : slots_) {
                if (item) {
                    item->registrySlot_ = kept;
                    slots_[kept++] = item;
                }
            }
            slots_.resize(kept);
        }

        std::vector<Renderer*> slots_;
        std::size_t size_ = 0;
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
    UnorderedList opaque;
    OrderedList blended;
    OrderedList overlays;
};

}  // namespace platform
