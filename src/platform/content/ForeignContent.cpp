/*
 * Keeps a registry of content names whose owners supply their own check, and turns errors that a
 * loader merely logs into content errors. Claim adds entries, Find searches them by exact name or
 * folder, and CollectLoggedErrors listens to the log while a load runs.
 */
#include "platform/content/ForeignContent.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/core/Log.h"

namespace platform {

namespace {
struct Claimed {
    std::string name;
    ForeignContent::Check check;
};
// A local static is built on first use, so claims made during static initialisation of other
// source files find the list ready.
std::vector<Claimed>& Claims() {
    static std::vector<Claimed> claims;
    return claims;
}
}  // namespace

void ForeignContent::Claim(std::string assetName, Check check) {
    // Find also matches folders, so claiming "maps/a" after "maps/" throws as well.
    if (Find(assetName)) {
        throw std::logic_error("content file '" + assetName + "' is claimed twice");
    }
    Claims().push_back({std::move(assetName), check});
}

ForeignContent::Check ForeignContent::Find(std::string_view assetName) {
    for (const Claimed& c : Claims()) {
        const bool folder = !c.name.empty() && c.name.back() == '/';
        // "maps/" covers "maps/a", whereas "maps" without the slash matches only itself. The
        // earliest matching claim wins.
        if (folder ? assetName.starts_with(c.name) : assetName == c.name) {
            return c.check;
        }
    }
    return nullptr;
}

ContentErrors ForeignContent::CollectLoggedErrors(const std::filesystem::path& file,
                                                  const std::string& relative,
                                                  const std::function<void()>& load) {
    ContentErrors aboutFile;
    ContentErrors others;
    const std::string prefix = file.string() + ": ";
    const int listener = Log::AddListener([&](LogLevel level, std::string_view message) {
        if (level != LogLevel::Error) {
            return;
        }
        std::string rest(message);
        if (rest.rfind(prefix, 0) != 0) {
            others.push_back({relative, "", rest});
            return;
        }
        rest.erase(0, prefix.size());
        std::string pointer;
        // For file c.json, "c.json: /x/y: bad" becomes pointer "/x/y" and message "bad". Without a
        // leading slash or a later ": ", the pointer stays empty and the text stays whole.
        if (!rest.empty() && rest.front() == '/') {
            const auto colon = rest.find(": ");
            if (colon != std::string::npos) {
                pointer = rest.substr(0, colon);
                rest.erase(0, colon + 2);
            }
        }
        aboutFile.push_back({relative, pointer, rest});
    });
    try {
        load();
    } catch (...) {
        // The listener refers to local variables, so it must be removed before an exception leaves
        // this function.
        Log::RemoveListener(listener);
        throw;
    }
    Log::RemoveListener(listener);
    // Owners often close with a summary ("left silent: 2 errors"); the detailed lines say it all.
    return aboutFile.empty() ? others : aboutFile;
}

}  // namespace platform
