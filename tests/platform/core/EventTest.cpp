#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Event.h"

namespace {

struct Listener {
    std::vector<std::string>* log;
    std::string name;
    platform::Event<int>* source = nullptr;
    void OnValue(int v) { log->push_back(name + ":" + std::to_string(v)); }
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
    platform::Event<int> copy = event;
    event.Unsubscribe(token);
    event.Raise(5);
    copy.Raise(7);
    EXPECT_EQ(total, 7);
    EXPECT_FALSE(event.HasSubscribers());
    EXPECT_TRUE(copy.HasSubscribers());
}

}  // namespace
