/*
 * Steps an engine with no objects through one frame.
 */
#include <gtest/gtest.h>
#include "platform/core/Engine.h"
TEST(Smoke, Runs) { platform::Engine e; e.Step(0.1f); }
