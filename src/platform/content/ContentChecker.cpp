/*
 * Loads a content folder, gathers the problems of loading and of the deeper checks in one list,
 * prints them and turns the result into an exit code. The deeper checks also run when loading
 * found errors, so that one run reports as much as it can.
 */
#include "platform/content/ContentChecker.h"

#include <algorithm>

#include "platform/content/AssetDatabase.h"
#include "platform/content/SceneManager.h"

namespace platform {

namespace {
std::string Count(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}
}  // namespace

int ContentChecker::Run(const std::filesystem::path& folder, std::ostream& summary, std::ostream& problems) {
    const auto assets = AssetDatabase::Load(folder);
    ContentErrors found = assets->Errors();
    // What the game needs to start, beyond each asset being right on its own.
    if (assets->Ok()) {
        // Looked for only when loading gave no errors.
        if (auto missing = SceneManager::MissingBuildList(*assets)) {
            found.push_back(std::move(*missing));
        }
    }
    for (const Asset* asset : assets->All<Asset>()) {
        // A broken asset is skipped, while sound ones are still checked even if others failed.
        if (!asset->Broken()) {
            asset->CheckThoroughly(found);
        }
    }
    for (const ContentError& e : found) {
        problems << e.ToString() << '\n';
    }
    const auto errors = static_cast<std::size_t>(
        std::count_if(found.begin(), found.end(), [](const ContentError& e) { return e.IsError(); }));
    // There are just two severities, so the rest are warnings. With 2 errors and 1 warning the
    // last line reads "2 problems and 1 warning in" and the folder.
    const std::size_t warnings = found.size() - errors;
    if (errors > 0) {
        problems << Count(errors, "problem", "problems");
        if (warnings > 0) {
            problems << " and " << Count(warnings, "warning", "warnings");
        }
        problems << " in " << folder.string() << '\n';
        return 1;
    }
    summary << (warnings > 0 ? "Content is usable, with " + Count(warnings, "warning", "warnings") + ": "
                             : std::string("Content is clean: "))
            << assets->Count() << " assets in " << assets->Folder().string() << '\n';
    return 0;
}

}  // namespace platform
