#include "platform/render/PngFile.h"

#include <unistd.h>

#include <stb/stb_image_write.h>

namespace platform::PngFile {

bool Write(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgba,
           std::string& error) {
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        error = "there is no picture to write (the window is " + std::to_string(width) + "x" +
                std::to_string(height) + ")";
        return false;
    }
    if (!stbi_write_png(file.c_str(), width, height, 4, rgba.data(), width * 4)) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

bool CanWrite(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    if (file.empty() || std::filesystem::is_directory(file, ec)) {
        error = "'" + file.string() + "' is not a file name";
        return false;
    }
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    if (!std::filesystem::is_directory(folder, ec)) {
        error = "the folder '" + folder.string() + "' does not exist";
        return false;
    }
    if (::access(folder.c_str(), W_OK) != 0) {
        error = "the folder '" + folder.string() + "' cannot be written";
        return false;
    }
    if (std::filesystem::exists(file, ec) && ::access(file.c_str(), W_OK) != 0) {
        error = "'" + file.string() + "' cannot be overwritten";
        return false;
    }
    return true;
}

}  // namespace platform::PngFile
