/*
 * Keeps the selector in an engine global instead of a static variable, held by a Ref so that a
 * destroyed selector reads as none.
 */
#include "combat/ITargetSelector.h"

#include "platform/core/Engine.h"
#include "platform/core/Ref.h"

namespace railguard {

namespace {
struct CurrentSelector {
    platform::Ref<ITargetSelector> selector;
};
}  // namespace

ITargetSelector* ITargetSelector::Current() {
    return platform::Engine::Current().Global<CurrentSelector>().selector.Get();
}

void ITargetSelector::SetCurrent(ITargetSelector* selector) {
    platform::Engine::Current().Global<CurrentSelector>().selector = selector;
}

}  // namespace railguard
