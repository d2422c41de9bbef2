#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/Log.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Tests provoke errors on purpose and read them through a LogCapture; the console shows
    // them only when asked (RAILGUARD_TEST_LOG=1).
    const char* show = std::getenv("RAILGUARD_TEST_LOG");
    platform::Log::SetConsoleLevel(show && *show == '1' ? platform::LogLevel::Debug
                                                        : platform::LogLevel::Off);
    return RUN_ALL_TESTS();
}
