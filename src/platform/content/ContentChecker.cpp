#include "platform/content/ContentChecker.h"

#include "platform/content/AssetDatabase.h"

namespace platform {

int ContentChecker::Run(const std::filesystem::path& folder, std::ostream& summary, std::ostream& problems) {
    const auto assets = AssetDatabase::Load(folder);
    if (!assets->Ok()) {
        for (const ContentError& e : assets->Errors()) {
            problems << e.ToString() << '\n';
        }
        problems << assets->Errors().size() << (assets->Errors().size() == 1 ? " problem" : " problems") << " in "
                 << folder.string() << '\n';
        return 1;
    }
    summary << "Content is clean: " << assets->Count() << " assets in " << assets->Folder().string() << '\n';
    return 0;
}

std::filesystem::path ContentChecker::ResolveFolder(const std::optional<std::filesystem::path>& given) {
    return given ? *given : std::filesystem::path(RAILGUARD_SOURCE_CONTENT_DIR);
}

}  // namespace platform
