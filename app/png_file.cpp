/*
 * Moves RGBA pixels between memory and PNG files through libpng's simplified API. Both directions
 * report a failure as the path followed by the reason, and the reader judges the size from the
 * header before it reserves memory for pixels.
 */
#include "app/png_file.h"

#include <png.h>

namespace app {
namespace {
constexpr png_uint_32 kMaxSide = 16384;  // larger is no picture of ours, and would not fit
}  // namespace

bool WritePng(const std::filesystem::path& file, const RgbaImage& image, std::string& error) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    // The row stride of 0 tells libpng that rows are packed without padding, as RgbaImage holds
    // them.
    if (png_image_write_to_file(&png, file.c_str(), 0, image.pixels.data(), 0, nullptr)) {
        return true;
    }
    error = file.string() + ": " + png.message;
    return false;
}

std::optional<RgbaImage> ReadPng(const std::filesystem::path& file, std::string& error) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, file.c_str())) {
        error = file.string() + ": " + png.message;
        return std::nullopt;
    }
    // At the limit the pixels take 16384 * 16384 * 4 bytes, 1 GiB, which still fits libpng's
    // 32-bit size arithmetic.
    if (png.width > kMaxSide || png.height > kMaxSide) {
        error = file.string() + ": the picture is too large";
        // A begun read holds libpng state, so leaving before the finish must release it.
        png_image_free(&png);
        return std::nullopt;
    }
    png.format = PNG_FORMAT_RGBA;
    RgbaImage image{static_cast<int>(png.width), static_cast<int>(png.height), {}};
    image.pixels.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
        error = file.string() + ": " + png.message;
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
}

}  // namespace app
