// Must not compile with MISUSE: GCC 12 destroys a temporary of a co_await expression twice,
// so a temporary predicate that owns resources would be freed twice. Naming it, or capturing
// by reference, compiles.
#include <memory>

#include "platform/routine/Waits.h"

platform::Routine Wait(std::shared_ptr<int> counter) {
#ifdef MISUSE
    co_await platform::WaitUntil([counter] { return *counter > 0; });
#else
    auto ready = [counter] { return *counter > 0; };
    co_await platform::WaitUntil(ready);
#endif
}

int main() {
    platform::Routine r = Wait(std::make_shared<int>(1));
}
