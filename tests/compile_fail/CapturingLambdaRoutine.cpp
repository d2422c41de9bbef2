// Must not compile with MISUSE: a capturing lambda routine reads its closure after the
// closure is gone. Without MISUSE the same routine, written with a parameter, compiles.
#include "platform/routine/Waits.h"

platform::Routine Use(int value) {
    co_await platform::NextFrame();
    (void)value;
}

int main() {
    int value = 3;
#ifdef MISUSE
    auto routine = [value]() -> platform::Routine {
        co_await platform::NextFrame();
        (void)value;
    };
    routine();
#else
    platform::Routine r = Use(value);
#endif
}
