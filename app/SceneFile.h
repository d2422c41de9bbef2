#pragma once

#include <filesystem>
#include <string>

#include "platform/core/Engine.h"

// Builds the objects of a scene file (JSON: scene settings and a tree of objects with their
// components) into the engine. False, with `error` naming the file, the JSON path and what
// was expected, when the file cannot be read or holds something wrong; what was built before
// the fault is destroyed again.
bool LoadSceneFile(platform::Engine& engine, const std::filesystem::path& file, std::string& error);

// The file of a scene by name: <content>/scenes/<name>.scene (JSON in this loader's own format,
// so the asset database leaves it alone); a name ending in .json or .scene is a path.
std::filesystem::path SceneFilePath(const std::filesystem::path& contentDir, const std::string& name);
