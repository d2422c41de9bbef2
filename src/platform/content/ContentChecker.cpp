#include "platform/content/ContentChecker.h"

#include "platform/content/AssetDatabase.h"
#include "platform/content/ForeignContent.h"
#include "platform/content/SceneManager.h"

namespace platform {

int ContentChecker::Run(const std::filesystem::path& folder, std::ostream& summary, std::ostream& problems) {
    const auto assets = AssetDatabase::Load(folder);
    ContentErrors errors = assets->Errors();
    // What the game needs to start, beyond each asset being right on its own.
    if (assets->Ok()) {
        if (auto missing = SceneManager::MissingBuildList(*assets)) {
            errors.push_back(std::move(*missing));
        }
    }
    for (const auto& foreign : assets->ForeignFiles()) {
        ContentErrors own = ForeignContent::Find(foreign.name)(foreign.path, foreign.file);
        errors.insert(errors.end(), own.begin(), own.end());
    }
    if (!errors.empty()) {
        for (const ContentError& e : errors) {
            problems << e.ToString() << '\n';
        }
        problems << errors.size() << (errors.size() == 1 ? " problem" : " problems") << " in "
                 << folder.string() << '\n';
        return 1;
    }
    summary << "Content is clean: " << assets->Count() << " assets and " << assets->ForeignFiles().size()
            << " other files in " << assets->Folder().string() << '\n';
    return 0;
}

}  // namespace platform
