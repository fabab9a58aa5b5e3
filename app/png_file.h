#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// A picture of 8-bit red, green, blue, alpha pixels, rows top first.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4

    const uint8_t* At(int x, int y) const {
        return &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                        static_cast<std::size_t>(x)) *
                       4];
    }
};

// False, with `error` set, when the file cannot be written.
bool WritePng(const std::filesystem::path& file, const RgbaImage& image, std::string& error);
// Null, with `error` set, when the file is missing or not a PNG picture.
std::optional<RgbaImage> ReadPng(const std::filesystem::path& file, std::string& error);

}  // namespace app
