#pragma once

#include <string>

#include "platform/content/AssetDatabase.h"
#include "platform/core/Engine.h"

// Opens the scene asset scenes/<name> of the content at once, in place of scene 0 (for scenes
// outside the build list, such as the renderer's demo). False, with `error` saying why, when
// there is no such scene or its objects cannot be built; nothing of it is left then.
bool OpenNamedScene(platform::Engine& engine, const platform::AssetDatabase& content, const std::string& name,
                    std::string& error);
