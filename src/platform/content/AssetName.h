#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Asset names are paths under the content folder without extension ("prototypes/shell").
// They are made of letters, digits, '_' and '-' between single '/' separators, so a name
// can never climb out of the folder ("..") or leave it (an absolute path).
namespace AssetName {

// Why `name` is not a valid asset name, or nothing when it is.
std::optional<std::string> Problem(std::string_view name);

// The asset name of a file below `root` ("data/Locomotives.json" gives "data/Locomotives").
std::string FromRelativePath(const std::filesystem::path& relative);

}  // namespace AssetName

}  // namespace platform
