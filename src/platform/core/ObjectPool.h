#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"

namespace platform {

// A pool of reusable engine objects (projectiles, casings, marks, sound players). Getting
// takes a kept object or creates one; releasing keeps it for reuse, or destroys it when
// `maxSize` are kept already. Every pool of the game is made with create = clone a prototype
// (and tell the clone its pool), take = activate, return = deactivate, destroy = destroy.
// Releasing an object that is already in the pool is an error (the collection check).
// Kept objects that something else destroyed (a scene unload) are skipped, never handed out.
template <class T>
class ObjectPool {
public:
    struct Callbacks {
        std::function<T*()> create;
        std::function<void(T&)> onTake;
        std::function<void(T&)> onRelease;
        std::function<void(T&)> onDestroy;
    };

    static constexpr int kDefaultCapacity = 10;
    static constexpr int kDefaultMaxSize = 10000;

    explicit ObjectPool(Callbacks callbacks, bool collectionCheck = true,
                        int defaultCapacity = kDefaultCapacity, int maxSize = kDefaultMaxSize)
        : callbacks_(std::move(callbacks)), collectionCheck_(collectionCheck), maxSize_(maxSize) {
        if (!callbacks_.create) {
            throw std::invalid_argument("an object pool needs a create function");
        }
        if (maxSize_ <= 0) {
            throw std::invalid_argument("an object pool's maximum size must be greater than 0");
        }
        kept_.reserve(static_cast<std::size_t>(std::max(0, defaultCapacity)));
    }

    ~ObjectPool() { Clear(); }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    ObjectPool(ObjectPool&&) noexcept = default;
    ObjectPool& operator=(ObjectPool&& other) noexcept {
        if (this != &other) {
            Clear();
            callbacks_ = std::move(other.callbacks_);
            collectionCheck_ = other.collectionCheck_;
            maxSize_ = other.maxSize_;
            countAll_ = std::exchange(other.countAll_, 0);
            kept_ = std::move(other.kept_);
            other.kept_.clear();
            keptByAddress_ = std::move(other.keptByAddress_);
            other.keptByAddress_.clear();
        }
        return *this;
    }

    T& Get() {
        T* object = nullptr;
        while (!kept_.empty() && !object) {
            const Kept taken = kept_.back();
            kept_.pop_back();
            object = taken.ref.Get();
            Forget(taken);
        }
        if (!object) {
            object = callbacks_.create();
            if (!object) {
                throw std::runtime_error("the pool's create function made nothing");
            }
            ++countAll_;
        }
        if (callbacks_.onTake) {
            callbacks_.onTake(*object);
        }
        return *object;
    }

    void Release(T& object) {
        if (collectionCheck_) {
            // A kept entry at this address may be of a destroyed object: only a live one counts.
            auto it = FindAddress(&object);
            if (it != keptByAddress_.end() && it->first == &object && it->second.Get() == &object) {
                throw std::logic_error("an object was returned to its pool twice");
            }
        }
        if (callbacks_.onRelease) {
            callbacks_.onRelease(object);
        }
        if (static_cast<int>(kept_.size()) >= maxSize_) {
            PurgeDead();  // only a full pool needs to know how many of its kept objects are left
        }
        if (static_cast<int>(kept_.size()) < maxSize_) {
            kept_.push_back(Kept{Ref<T>(&object), &object});
            auto it = FindAddress(&object);
            if (it != keptByAddress_.end() && it->first == &object) {
                it->second = kept_.back().ref;
            } else {
                keptByAddress_.insert(it, {&object, kept_.back().ref});
            }
        } else {
            --countAll_;
            if (callbacks_.onDestroy) {
                callbacks_.onDestroy(object);
            }
        }
    }

    // Destroys every kept object.
    void Clear() {
        auto kept = std::move(kept_);
        kept_.clear();
        keptByAddress_.clear();
        for (const Kept& k : kept) {
            if (T* object = k.ref.Get()) {
                --countAll_;
                if (callbacks_.onDestroy) {
                    callbacks_.onDestroy(*object);
                }
            }
        }
    }

    int CountInactive() const {
        return static_cast<int>(
            std::count_if(kept_.begin(), kept_.end(), [](const Kept& k) { return k.ref.Get(); }));
    }
    // Objects made by this pool and not destroyed by it (handed out or kept).
    int CountAll() const { return countAll_; }

private:
    struct Kept {
        Ref<T> ref;
        const T* address;  // where it was, to find its entry once it is gone
    };

    void PurgeDead() {
        std::erase_if(kept_, [](const Kept& k) { return !k.ref.Get(); });
        std::erase_if(keptByAddress_, [](const auto& entry) { return !entry.second.Get(); });
    }

    // Drops the address entry of an object leaving the pool, unless a later object at the
    // same address has taken the entry over.
    void Forget(const Kept& taken) {
        auto it = FindAddress(taken.address);
        if (it != keptByAddress_.end() && it->first == taken.address && it->second == taken.ref) {
            keptByAddress_.erase(it);
        }
    }

    using AddressEntry = std::pair<const T*, Ref<T>>;
    // The first entry at or after `address`.
    typename std::vector<AddressEntry>::iterator FindAddress(const T* address) {
        return std::lower_bound(
            keptByAddress_.begin(), keptByAddress_.end(), address,
            [](const AddressEntry& entry, const T* a) { return std::less<>()(entry.first, a); });
    }

    Callbacks callbacks_;
    bool collectionCheck_;
    int maxSize_;
    int countAll_ = 0;
    std::vector<Kept> kept_;  // the next to hand out last
    // For the collection check, sorted by address: one array, whose storage stays as objects
    // come and go, where a map would allocate on every return.
    std::vector<AddressEntry> keptByAddress_;
};

}  // namespace platform
