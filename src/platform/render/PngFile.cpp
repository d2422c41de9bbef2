/*
 * Writes RGBA pixels to a PNG file through stb, and checks beforehand whether a path could take
 * one. Both functions report failure by returning false with a message in error, which they leave
 * untouched on success.
 */
#include "platform/render/PngFile.h"

#include <unistd.h>

#include <fmt/format.h>
#include <stb/stb_image_write.h>

namespace platform::PngFile {

bool Write(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgba,
           std::string& error) {
    // The product is taken in size_t, as int could overflow for a large picture.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        error = fmt::format("there is no picture to write (the window is {}x{})", width, height);
        return false;
    }
    if (!stbi_write_png(file.c_str(), width, height, 4, rgba.data(), width * 4)) {
        error = fmt::format("cannot write {}", file.string());
        return false;
    }
    return true;
}

bool CanWrite(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    if (file.empty() || std::filesystem::is_directory(file, ec)) {
        error = fmt::format("'{}' is not a file name", file.string());
        return false;
    }
    // A bare name such as shot.png has no parent, so the current folder is checked.
    const std::filesystem::path folder =
        file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    if (!std::filesystem::is_directory(folder, ec)) {
        error = fmt::format("the folder '{}' does not exist", folder.string());
        return false;
    }
    if (::access(folder.c_str(), W_OK) != 0) {
        error = fmt::format("the folder '{}' cannot be written", folder.string());
        return false;
    }
    // A writable folder is not enough to overwrite a file that is itself read-only.
    if (std::filesystem::exists(file, ec) && ::access(file.c_str(), W_OK) != 0) {
        error = fmt::format("'{}' cannot be overwritten", file.string());
        return false;
    }
    return true;
}

}  // namespace platform::PngFile
