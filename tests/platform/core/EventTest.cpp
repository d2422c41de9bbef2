/*
 * Drives platform::Event through subscribing, raising, copying and destruction, and checks which
 * handlers ran and in what order. Most tests give Listener objects a pointer to a log vector local
 * to the test, so one comparison covers both the set of calls and their sequence. The log and the
 * event are declared before the listeners, so they outlive them. Taken together, a raise runs the
 * handlers that were subscribed when it began, less those whose object has died since.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace {

// `source` is read only by OnValueOnce, so it may stay null for a listener that subscribes its
// other members.
struct Listener : platform::Object {
    Listener(std::vector<std::string>* l, std::string n, platform::Event<int>* s = nullptr)
        : log(l), name(std::move(n)), source(s) {}
    std::vector<std::string>* log;
    std::string name;
    platform::Event<int>* source;
    void OnValue(int v) { log->push_back(name + ":" + std::to_string(v)); }
    // Unsubscribes from inside its own call, so the subscriber list changes while the raise that
    // reached it is still going on. `source` must be the event being raised.
    void OnValueOnce(int v) {
        OnValue(v);
        source->Unsubscribe(this, &Listener::OnValueOnce);
    }
    void OnOther(int v) { log->push_back(name + "/other:" + std::to_string(v)); }
};

TEST(EventTest, UnsubscribeMatchesTheSameMemberFunctionOfTheSameObject) {
    std::vector<std::string> log;
    platform::Event<int> event;
    Listener a{&log, "a"};
    Listener b{&log, "b"};
    event.Subscribe(&a, &Listener::OnValue);
    event.Subscribe(&a, &Listener::OnOther);
    event.Subscribe(&b, &Listener::OnValue);

    event.Unsubscribe(&a, &Listener::OnValue);  // not a's OnOther, not b's OnValue
    event.Raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a/other:1", "b:1"}));

    event.Unsubscribe(&a, &Listener::OnValue);  // nothing left to remove
    EXPECT_EQ(event.SubscriberCount(), 2u);
}

TEST(EventTest, RaisingWorksOnASnapshot) {
    std::vector<std::string> log;
    platform::Event<int> event;
    Listener once{&log, "once", &event};
    Listener late{&log, "late"};
    event.Subscribe(&once, &Listener::OnValueOnce);
    // Every raise adds `late` once more. The one added in raise 1 first runs in raise 2, and the
    // one added in raise 2 would need a third, which is why the second log holds a single late:2.
    event.Subscribe([&](int v) {
        log.push_back("adder:" + std::to_string(v));
        event.Subscribe(&late, &Listener::OnValue);
    });

    event.Raise(1);  // the handler added during the raise waits for the next one
    EXPECT_EQ(log, (std::vector<std::string>{"once:1", "adder:1"}));
    log.clear();
    event.Raise(2);  // `once` removed itself
    EXPECT_EQ(log, (std::vector<std::string>{"adder:2", "late:2"}));
}

TEST(EventTest, TokensRemovePlainCallbacksAndCopiesKeepTheirOwnLists) {
    int total = 0;
    platform::Event<int> event;
    const auto token = event.Subscribe([&](int v) { total += v; });
    // Copied while the handler is still subscribed. If the two shared a list, the removal below
    // would silence the copy and total would be 0; if the token removed nothing, total would be 5
    // + 7 = 12.
    platform::Event<int> copy = event;
    event.Unsubscribe(token);
    event.Raise(5);
    copy.Raise(7);
    EXPECT_EQ(total, 7);
    EXPECT_FALSE(event.HasSubscribers());
    EXPECT_TRUE(copy.HasSubscribers());
}

}  // namespace

namespace {

TEST(EventTest, ADestroyedSubscriberIsNeverCalledAndItsHandlerIsDropped) {
    std::vector<std::string> log;
    platform::Event<int> event;
    auto gone = std::make_unique<Listener>(&log, "gone");
    Listener kept{&log, "kept"};
    event.Subscribe(gone.get(), &Listener::OnValue);
    event.Subscribe(&kept, &Listener::OnValue);
    gone.reset();  // never unsubscribed
    // Counted before the first raise, so the dead subscriber must already be left out without a
    // raise having gone over the list.
    EXPECT_EQ(event.SubscriberCount(), 1u);

    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"kept:1", "kept:2"}));
}

TEST(EventTest, ASubscriberDestroyedDuringARaiseIsNotCalledLaterInIt) {
    std::vector<std::string> log;
    platform::Event<int> event;
    auto victim = std::make_unique<Listener>(&log, "victim");
    // Subscribed first, so the victim's handler is still to come when the victim dies. A snapshot
    // alone would go on to call it; the object's life has to be checked right before the call.
    event.Subscribe([&](int) { victim.reset(); });
    event.Subscribe(victim.get(), &Listener::OnValue);
    event.Raise(1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(event.SubscriberCount(), 1u);
}

// Removing during a raise takes effect from the next raise, like adding does, and removal by
// object and member takes the most recent of several equal subscriptions.
TEST(EventTest, RemovalsDuringARaiseWaitForTheNextAndTheMostRecentMatchGoesFirst) {
    std::vector<std::string> log;
    platform::Event<int> event;
    Listener a{&log, "a"};
    event.Subscribe([&](int v) {
        log.push_back("remover:" + std::to_string(v));
        event.Unsubscribe(&a, &Listener::OnValue);
    });
    event.Subscribe(&a, &Listener::OnValue);
    const auto middle = event.Subscribe([&](int v) { log.push_back("middle:" + std::to_string(v)); });
    event.Subscribe(&a, &Listener::OnValue);

    event.Raise(1);  // the remover takes the later `a`, which still runs in this raise
    EXPECT_EQ(log, (std::vector<std::string>{"remover:1", "a:1", "middle:1", "a:1"}));
    log.clear();
    event.Raise(2);  // and now the earlier one
    // `a:2` ahead of `middle:2` shows that raise 1 removed the later subscription. Had it taken
    // the earlier one, middle would come first.
    EXPECT_EQ(log, (std::vector<std::string>{"remover:2", "a:2", "middle:2"}));
    log.clear();

    event.Unsubscribe(middle);
    event.Unsubscribe(middle);  // a token removes one subscription, once
    event.Raise(3);
    // Both `a` subscriptions are gone by now, so the remover's own Unsubscribe finds no match and
    // does nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"remover:3"}));
}

TEST(EventTest, AHandlerMayEndTheEventItIsRaisedFrom) {
    int calls = 0;
    // Held by pointer so that a handler can destroy it in the middle of Raise. Raise must
    // therefore keep its handlers alive apart from the event and not touch the event's members
    // after a call returns.
    auto event = std::make_unique<platform::Event<>>();
    event->Subscribe([&] {
        ++calls;
        event.reset();
    });
    event->Subscribe([&] { ++calls; });
    event->Raise();
    EXPECT_EQ(calls, 2) << "the raise under way keeps its handlers";
}

// Many subscribers coming and going leave exactly the ones still subscribed, in order.
TEST(EventTest, ManySubscriptionsComingAndGoingKeepOrder) {
    std::vector<std::string> log;
    platform::Event<int> event;
    // Each listener has its own allocation, so the addresses given to Subscribe stay valid when
    // the vector grows.
    std::vector<std::unique_ptr<Listener>> listeners;
    for (int i = 0; i < 200; ++i) {
        listeners.push_back(std::make_unique<Listener>(&log, std::to_string(i)));
        event.Subscribe(listeners.back().get(), &Listener::OnValue);
    }
    // Index 0, 3, 6 and so on unsubscribes, 1, 4, 7 is destroyed while subscribed, and 2, 5, ...
    // 197 stays, which leaves 66 listeners. Both ways of leaving are mixed to show that neither
    // disturbs the order of the rest.
    for (int i = 0; i < 200; ++i) {
        if (i % 3 == 0) {
            event.Unsubscribe(listeners[static_cast<std::size_t>(i)].get(), &Listener::OnValue);
        } else if (i % 3 == 1) {
            listeners[static_cast<std::size_t>(i)].reset();
        }
    }
    event.Raise(0);
    std::vector<std::string> expected;
    for (int i = 2; i < 200; i += 3) {
        expected.push_back(std::to_string(i) + ":0");
    }
    EXPECT_EQ(log, expected);
    EXPECT_EQ(event.SubscriberCount(), expected.size());
}

}  // namespace
