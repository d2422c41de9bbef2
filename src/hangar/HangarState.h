#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "hangar/Hangar.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "statemachine/SMRoutineState.h"

namespace railguard {

// Base of the hangar's editing states. A state listens to the selectors only while it is
// current; whatever ends it (its Exit, or the hangar going away with the machine) ends the
// subscriptions, so no selector ever calls a state that is gone.
class HangarState : public VeyTools::SMRoutineState {
public:
    explicit HangarState(railguard::Hangar& hangar) : hangar_(&hangar) {}
    ~HangarState() override { StopListening(); }

    railguard::Hangar* Hangar() const { return hangar_.Get(); }

protected:
    template <class Source, class... Args, class Handler>
    void Listen(Source* source, platform::Event<Args...> Source::*event, Handler handler) {
        if (!source) {
            return;
        }
        const platform::EventToken token = (source->*event).Subscribe(std::move(handler));
        platform::Ref<Source> ref(source);
        unsubscribers_.push_back([ref, event, token] {
            if (Source* s = ref.Get()) {
                (s->*event).Unsubscribe(token);
            }
        });
    }

    void StopListening() {
        for (const auto& unsubscribe : unsubscribers_) {
            unsubscribe();
        }
        unsubscribers_.clear();
    }

private:
    platform::Ref<railguard::Hangar> hangar_;
    std::vector<std::function<void()>> unsubscribers_;
};

}  // namespace railguard
