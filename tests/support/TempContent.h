#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "support/TempFolder.h"

namespace testsupport {

// A content folder of its own for one test, removed afterwards.
class TempContent {
public:
    // Writes `text` to `relative` (folders are made as needed).
    void Write(const std::string& relative, const std::string& text) const {
        const auto path = Root() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    // Copies a whole folder in, under `relative`.
    void CopyFrom(const std::filesystem::path& folder, const std::string& relative = "") const {
        std::filesystem::copy(folder, Root() / relative, std::filesystem::copy_options::recursive);
    }

    // The least the game needs to start: a build list naming one empty scene.
    void WriteEmptyStartScene() const {
        Write("scenes/Build.json", R"({"type": "SceneBuildList", "scenes": ["scenes/Start"]})");
        Write("scenes/Start.json", R"({"type": "Scene", "objects": []})");
    }

    const std::filesystem::path& Root() const { return folder_.Path(); }

private:
    TempFolder folder_;
};

}  // namespace testsupport
