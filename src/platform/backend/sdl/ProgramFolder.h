#pragma once

#include <filesystem>

namespace platform {

// The folder the running program's file is in, as the system reports it; empty when the
// system does not say. The game looks for its content from there.
std::filesystem::path ProgramFolder();

}  // namespace platform
