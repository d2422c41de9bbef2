/*
 * Checks how the folders for saves and logs are chosen from an explicit folder, the XDG variables
 * and HOME, by setting those variables for each case.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/services/DataDirectory.h"

namespace {

namespace fs = std::filesystem;
using platform::DataDirectory::Resolve;
using platform::DataDirectory::ResolveLogs;

// Sets an environment variable for the length of a test and puts the old value back.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            // Copied into a string because setenv may invalidate the pointer that getenv returned.
            // If the variable was unset, old_ stays empty and the destructor unsets it again.
            old_ = old;
        }
        // A null value removes the variable, which is a different case from setting it to an empty
        // string.
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedVariable() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }
    // A copy would put the old value back a second time, at the wrong moment.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataDirectoryTest, SavesAndLogsFollowTheirOwnXdgFoldersUnlessAFolderIsGiven) {
    struct Case {
        const char* dataHome;
        const char* stateHome;
        fs::path saves;
        fs::path logs;
    };
    const Case cases[] = {
        {"/x/data", "/x/state", "/x/data/railguard", "/x/state/railguard"},
        {nullptr, nullptr, "/home/p/.local/share/railguard", "/home/p/.local/state/railguard"},
        // A relative XDG folder does not count.
        {"data", "state", "/home/p/.local/share/railguard", "/home/p/.local/state/railguard"},
        {"", "/x/state", "/home/p/.local/share/railguard", "/x/state/railguard"},
    };
    const ScopedVariable home("HOME", "/home/p");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saves.string());
        // Restored at the end of each round, so one case can't leak into the next.
        const ScopedVariable data("XDG_DATA_HOME", c.dataHome);
        const ScopedVariable state("XDG_STATE_HOME", c.stateHome);
        EXPECT_EQ(Resolve(std::nullopt), c.saves);
        EXPECT_EQ(ResolveLogs(std::nullopt), c.logs);
        // An explicit folder is used as it is, with no program name appended.
        EXPECT_EQ(Resolve(fs::path("/given")), "/given");
        EXPECT_EQ(ResolveLogs(fs::path("/given")), "/given");
    }
}

}  // namespace
