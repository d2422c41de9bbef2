#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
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
        const EventToken token{h.token};
        Edit().push_back(std::move(h));
        return token;
    }

    template <class O, class T, class M>
    void Subscribe(O* object, M T::*method) {
        T* self = object;
        Handler h;
        h.token = ++nextToken_;
        h.object = self;
        h.method = MethodKey(method);
        h.callback = [self, method](Args... args) { (self->*method)(args...); };
        Edit().push_back(std::move(h));
    }

    // Removes the most recent matching subscription, as removing a delegate does.
    template <class O, class T, class M>
    void Unsubscribe(O* object, M T::*method) {
        const T* self = object;
        const auto key = MethodKey(method);
        const auto& list = List();
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (it->object == self && it->method == key) {
                const auto index = static_cast<std::size_t>(std::distance(it, list.rend()) - 1);
                auto& edited = Edit();
                edited.erase(edited.begin() + static_cast<std::ptrdiff_t>(index));
                return;
            }
        }
    }

    void Unsubscribe(EventToken token) {
        const auto& list = List();
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i].token == token.id && list[i].object == nullptr) {
                auto& edited = Edit();
                edited.erase(edited.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }

    void Raise(Args... args) const {
        if (!handlers_) {
            return;
        }
        // Holding the list keeps it alive and unchanged while handlers edit the event: an
        // edit makes a new list.
        const std::shared_ptr<const std::vector<Handler>> snapshot = handlers_;
        for (const Handler& h : *snapshot) {
            h.callback(args...);
        }
    }

    bool HasSubscribers() const { return handlers_ && !handlers_->empty(); }
    std::size_t SubscriberCount() const { return handlers_ ? handlers_->size() : 0; }
    void Clear() { handlers_.reset(); }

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

    const std::vector<Handler>& List() const {
        static const std::vector<Handler> kEmpty;
        return handlers_ ? *handlers_ : kEmpty;
    }

    // The list to change: a fresh copy, so raises under way keep the list they started with.
    std::vector<Handler>& Edit() {
        auto fresh = handlers_ ? std::make_shared<std::vector<Handler>>(*handlers_)
                               : std::make_shared<std::vector<Handler>>();
        handlers_ = fresh;
        return *fresh;
    }

    std::shared_ptr<const std::vector<Handler>> handlers_;
    std::uint64_t nextToken_ = 0;
};

}  // namespace platform
