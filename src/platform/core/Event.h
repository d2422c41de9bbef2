#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/LiveCount.h"
#include "platform/core/Object.h"

namespace platform {

// Identifies one subscription made with a plain callback, so it can be removed later.
struct EventToken {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// Names what LiveCount counts for the subscriptions of every event.
struct EventSubscription;

// A multicast event with the semantics of a delegate list: handlers run in subscription
// order; raising works on a snapshot, so a handler may subscribe or unsubscribe anything
// during a raise (changes take effect from the next raise); member-function handlers are
// removed by naming the same object and member function again.
//
// A member-function subscriber must be an engine object: the event holds its life and never
// calls it once it is destroyed, whether or not it unsubscribed, and drops the handler then.
// Subscribing and unsubscribing never copy the handler list, so thousands of subscribers
// come and go in time linear in their number.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Event() = default;
    Event(const Event& other) : state_(other.state_ ? std::make_shared<State>(*other.state_) : nullptr) {}
    Event& operator=(const Event& other) {
        if (this != &other) {
            state_ = other.state_ ? std::make_shared<State>(*other.state_) : nullptr;
        }
        return *this;
    }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    EventToken Subscribe(Callback callback) {
        Handler& h = Edit().Add(std::move(callback));
        return EventToken{h.id};
    }

    template <class O, class T, class M>
    void Subscribe(O* object, M T::*method) {
        static_assert(std::is_base_of_v<Object, O>,
                      "a member-function subscriber must be an engine object, so that its subscription "
                      "ends with it; subscribe a callback and keep its token otherwise");
        T* self = object;
        Handler& h = Edit().Add([self, method](Args... args) { (self->*method)(args...); });
        h.life = object->Life();
        h.method = MethodKey(method);
        Edit().members[MemberKey{h.life.get(), h.method}].push_back(h.id);
    }

    // Removes the most recent matching subscription, as removing a delegate does.
    template <class O, class T, class M>
    void Unsubscribe(O* object, M T::*method) {
        static_assert(std::is_base_of_v<Object, O>, "only engine objects subscribe member functions");
        if (state_) {
            state_->RemoveMember(MemberKey{object->Life().get(), MethodKey(method)});
        }
    }

    void Unsubscribe(EventToken token) {
        if (state_) {
            state_->RemoveCallback(token.id);
        }
    }

    void Raise(Args... args) const {
        // Holding the state keeps the handlers alive should a handler end the event itself.
        const std::shared_ptr<State> state = state_;
        if (state) {
            state->Raise(args...);
        }
    }

    bool HasSubscribers() const { return SubscriberCount() != 0; }
    // Subscriptions that a raise would call: neither removed nor of a destroyed subscriber.
    std::size_t SubscriberCount() const {
        if (!state_) {
            return 0;
        }
        return static_cast<std::size_t>(std::count_if(state_->handlers.begin(), state_->handlers.end(),
                                                      [](const auto& h) { return h->Subscribed(); }));
    }
    void Clear() {
        if (state_) {
            state_->RemoveAll();
        }
    }

private:
    // A member-function pointer is compared by its bytes together with the identity of its
    // type, since pointers to members of different classes have no common comparable type.
    struct Key {
        const void* type = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> bytes{};
        bool operator==(const Key&) const = default;
    };

    template <class M>
    static Key MethodKey(M method) {
        static_assert(sizeof(M) <= 2 * sizeof(void*), "member function pointer too large");
        static const char typeTag = 0;
        Key key;
        key.type = &typeTag;
        std::memcpy(key.bytes.data(), &method, sizeof(M));
        return key;
    }

    // A subscriber is named by its life rather than its address: a new object at the address
    // of a destroyed one is someone else.
    struct MemberKey {
        const ObjectLife* subscriber = nullptr;
        Key method;
        bool operator==(const MemberKey&) const = default;
    };
    struct MemberKeyHash {
        std::size_t operator()(const MemberKey& k) const {
            std::size_t hash =
                std::hash<const void*>()(k.subscriber) ^ std::hash<const void*>()(k.method.type);
            for (unsigned char b : k.method.bytes) {
                hash = hash * 131u + b;
            }
            return hash;
        }
    };

    static constexpr std::uint64_t kNotRemoved = std::numeric_limits<std::uint64_t>::max();

    struct Handler {
        std::uint64_t id = 0;
        std::shared_ptr<ObjectLife> life;  // the subscriber of a member function; none for callbacks
        Key method;
        Callback callback;
        // The last raise that still calls a removed handler: one that had begun before removal.
        std::uint64_t lastRaise = kNotRemoved;
        LiveCount<EventSubscription> counted;

        bool Removed() const { return lastRaise != kNotRemoved; }
        bool SubscriberGone() const { return life && !life->alive; }
        bool Subscribed() const { return !Removed() && !SubscriberGone(); }
    };

    // Handlers are kept in subscription order with rising ids, each in its own allocation, so
    // one that runs stays put while it subscribes more. Removal only marks a handler; marked
    // ones are swept out once they are at least half the list and no raise is under way.
    struct State {
        std::vector<std::unique_ptr<Handler>> handlers;
        std::unordered_map<MemberKey, std::vector<std::uint64_t>, MemberKeyHash>
            members;  // ids, oldest first
        std::uint64_t nextId = 0;
        std::uint64_t raises = 0;
        std::size_t removed = 0;
        int raising = 0;

        State() = default;
        // A copy takes the subscriptions in force, not the removed ones.
        State(const State& other) : members(other.members), nextId(other.nextId) {
            for (const auto& h : other.handlers) {
                if (!h->Removed()) {
                    handlers.push_back(std::make_unique<Handler>(*h));
                }
            }
        }
        State& operator=(const State&) = delete;

        Handler& Add(Callback callback) {
            auto h = std::make_unique<Handler>();
            h->id = ++nextId;
            h->callback = std::move(callback);
            handlers.push_back(std::move(h));
            return *handlers.back();
        }

        Handler* Find(std::uint64_t id) {
            auto it = std::lower_bound(
                handlers.begin(), handlers.end(), id,
                [](const std::unique_ptr<Handler>& h, std::uint64_t v) { return h->id < v; });
            return it != handlers.end() && (*it)->id == id ? it->get() : nullptr;
        }

        void MarkRemoved(Handler& h) {
            h.lastRaise = raises;
            ++removed;
        }

        void RemoveMember(const MemberKey& key) {
            auto it = members.find(key);
            if (it == members.end()) {
                return;
            }
            const std::uint64_t id = it->second.back();
            it->second.pop_back();
            if (it->second.empty()) {
                members.erase(it);
            }
            if (Handler* h = Find(id)) {
                MarkRemoved(*h);
            }
            Sweep();
        }

        void RemoveCallback(std::uint64_t id) {
            Handler* h = Find(id);
            if (h && !h->life && !h->Removed()) {
                MarkRemoved(*h);
                Sweep();
            }
        }

        void RemoveAll() {
            for (const auto& h : handlers) {
                if (!h->Removed()) {
                    MarkRemoved(*h);
                }
            }
            members.clear();
            Sweep();
        }

        // A handler whose subscriber is gone is never called again, by this raise or any.
        void Drop(Handler& h) {
            auto it = members.find(MemberKey{h.life.get(), h.method});
            if (it != members.end()) {
                std::erase(it->second, h.id);
                if (it->second.empty()) {
                    members.erase(it);
                }
            }
            h.lastRaise = 0;
            ++removed;
        }

        void Sweep() {
            if (raising != 0 || removed == 0 || 2 * removed < handlers.size()) {
                return;
            }
            std::erase_if(handlers, [](const std::unique_ptr<Handler>& h) { return h->Removed(); });
            removed = 0;
        }

        void Raise(const Args&... args) {
            const std::uint64_t raise = ++raises;
            // Handlers subscribed from here on lie past `count` and wait for the next raise.
            const std::size_t count = handlers.size();
            struct Raising {
                State& state;
                explicit Raising(State& s) : state(s) { ++state.raising; }
                ~Raising() {
                    --state.raising;
                    state.Sweep();
                }
            } raising(*this);
            for (std::size_t i = 0; i < count; ++i) {
                Handler& h = *handlers[i];
                if (h.lastRaise < raise) {
                    continue;
                }
                if (h.SubscriberGone()) {
                    if (!h.Removed()) {
                        Drop(h);
                    }
                    continue;
                }
                h.callback(args...);
            }
        }
    };

    State& Edit() {
        if (!state_) {
            state_ = std::make_shared<State>();
        }
        return *state_;
    }

    std::shared_ptr<State> state_;
};

}  // namespace platform
