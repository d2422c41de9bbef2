#include <gtest/gtest.h>

#include "platform/core/Log.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Tests provoke errors on purpose and read them through a LogCapture; keep the console quiet.
    platform::Log::SetConsoleLevel(platform::LogLevel::Error);
    return RUN_ALL_TESTS();
}
