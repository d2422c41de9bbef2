#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <set>

#include <stb/stb_image.h>

namespace testsupport {

// A screenshot read back as RGB rows, top row first, for tests that look at what was drawn.
struct Picture {
    int width = 0, height = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, stbi_image_free};

    const unsigned char* At(int x, int y) const {
        return pixels.get() + (static_cast<std::size_t>(y) * width + x) * 3;
    }
    // Distinct colours in a box, each channel cut to 5 bits so dithering noise does not count.
    std::size_t ColoursIn(int x0, int y0, int x1, int y1) const {
        std::set<int> colours;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const unsigned char* p = At(x, y);
                colours.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
            }
        }
        return colours.size();
    }
};

// No pixels when the file is missing or not an image.
inline Picture LoadPicture(const std::filesystem::path& file) {
    Picture picture;
    int channels = 0;
    picture.pixels.reset(stbi_load(file.c_str(), &picture.width, &picture.height, &channels, 3));
    return picture;
}

}  // namespace testsupport
