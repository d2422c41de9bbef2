#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// Writing pictures (screenshots) as PNG files.
namespace PngFile {
// `rgba` holds `height` rows from the top, four bytes a pixel. False, with `error` saying
// why, when the picture is empty or the file cannot be written.
bool Write(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgba,
           std::string& error);
// Whether a file could be made at `file` (its folder exists and takes new files), so a
// long run can refuse a bad path before it starts.
bool CanWrite(const std::filesystem::path& file, std::string& error);
}  // namespace PngFile

}  // namespace platform
