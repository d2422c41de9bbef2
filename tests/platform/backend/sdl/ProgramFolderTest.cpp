/*
 * Compares ProgramFolder() with the parent folder of RAILGUARD_BINARY, both made canonical so that
 * links cannot make equal folders differ.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/backend/sdl/ProgramFolder.h"

namespace {

namespace fs = std::filesystem;

TEST(ProgramFolderTest, IsTheFolderOfTheRunningProgram) {
    EXPECT_EQ(fs::canonical(platform::ProgramFolder()),
              fs::canonical(fs::path(RAILGUARD_BINARY).parent_path()));
}

}  // namespace
