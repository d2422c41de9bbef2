#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

// Identifies one subscription made with a plain callback, so it can be removed later.
struct EventToken {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// A multicast event with the semantics of a delegate list: handlers run in subscription
// order; raising works on a snapshot, so a handler may subscribe or unsubscribe anything
// during a raise (changes take effect from the next raise); member-function handlers are
// removed by naming the same object and member function again.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    EventToken Subscribe(Callback callback) {
        Handler h;
        h.token = ++nextToken_;
        h.callback = std::move(callback);
        handlers_.push_back(std::move(h));
        return EventToken{h.token};
    }

    template <class O, class T, class M>
    void Subscribe(O* object, M T::*method) {
        T* self = object;
        Handler h;
        h.token = ++nextToken_;
        h.object = self;
        h.method = MethodKey(method);
        h.callback = [self, method](Args... args) { (self->*method)(args...); };
        handlers_.push_back(std::move(h));
    }

    // Removes the most recent matching subscription, as removing a delegate does.
    template <class O, class T, class M>
    void Unsubscribe(O* object, M T::*method) {
        const T* self = object;
        const auto key = MethodKey(method);
        for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
            if (it->object == self && it->method == key) {
                handlers_.erase(std::next(it).base());
                return;
            }
        }
    }

    void Unsubscribe(EventToken token) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
            if (it->token == token.id && it->object == nullptr) {
                handlers_.erase(it);
                return;
            }
        }
    }

    void Raise(Args... args) const {
        if (handlers_.empty()) {
            return;
        }
        const std::vector<Handler> snapshot = handlers_;
        for (const Handler& h : snapshot) {
            h.callback(args...);
        }
    }

    bool HasSubscribers() const { return !handlers_.empty(); }
    std::size_t SubscriberCount() const { return handlers_.size(); }
    void Clear() { handlers_.clear(); }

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

    struct Handler {
        std::uint64_t token = 0;
        const void* object = nullptr;
        Key method;
        Callback callback;
    };

    std::vector<Handler> handlers_;
    std::uint64_t nextToken_ = 0;
};

}  // namespace platform
