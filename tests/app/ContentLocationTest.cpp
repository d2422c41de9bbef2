/*
 * Checks that the game finds its content from the location of its program, both in the build tree
 * and in an installed layout. Each run goes through a helper that changes to the root folder first
 * and returns the exit status with the combined output.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Runs `program` from the root folder, so that nothing is found relative to the working folder.
testsupport::GameRun RunFromRoot(const fs::path& program, const std::string& arguments) {
    const std::string command = "cd / && " + program.string() + " " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string output;
    char buffer[512];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe)) {
        output += buffer;
    }
    // The loop reads to end of file before the pipe is closed, so the program can finish writing.
    // A failed popen gives -1 here, which WIFEXITED rejects, so that case and death by a signal
    // both come back as exit code -1.
    const int status = pipe ? ::pclose(pipe) : -1;
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(ContentLocationTest, TheBuildTreesGameFindsItsContentFromAnyFolder) {
    const testsupport::GameRun run = RunFromRoot(RAILGUARD_BINARY, "--check-content");
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

// The layout `cmake --install` makes: PREFIX/bin/railguard and PREFIX/share/railguard/content.
TEST(ContentLocationTest, AnInstalledGameFindsTheContentOfItsPrefixAndSaysWhereItLookedWithoutIt) {
    testsupport::TempFolder prefix;
    fs::create_directories(prefix.Path() / "bin");
    const fs::path program = prefix.Path() / "bin" / "railguard";
    fs::copy_file(RAILGUARD_BINARY, program);
    // This run has to come before the content is copied in: the same program must first fail and
    // name the folder, then succeed once that folder exists.
    const testsupport::GameRun missing = RunFromRoot(program, "--check-content");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.output.find((prefix.Path() / "share" / "railguard" / "content").string()),
              std::string::npos)
        << missing.output;
    EXPECT_NE(missing.output.find("--content"), std::string::npos) << missing.output;

    fs::create_directories(prefix.Path() / "share" / "railguard");
    fs::copy(RAILGUARD_SOURCE_CONTENT_DIR, prefix.Path() / "share" / "railguard" / "content",
             fs::copy_options::recursive);
    const testsupport::GameRun found = RunFromRoot(program, "--check-content");
    EXPECT_EQ(found.exitCode, 0) << found.output;
    EXPECT_NE(found.output.find((prefix.Path() / "share" / "railguard" / "content").string()),
              std::string::npos)
        << found.output;
}

}  // namespace
