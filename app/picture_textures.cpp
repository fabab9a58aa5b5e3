/*
 * Loads picture files into SDL textures and caches them by name and pixel size. `Get` looks in the
 * cache first, then among names known to fail, and only then reads the file, evicting the least
 * recently used texture when the cache is full. The map `entries_` and the list `recent_` must
 * hold the same keys, since each entry keeps an iterator to its place in the list.
 */
#include "app/picture_textures.h"

#include <SDL_image.h>

#include <algorithm>
#include <bit>
#include <cmath>

#include "app/picture_catalog.h"
#include "engine/log.h"

namespace app {
namespace {

constexpr int kSmallestStep = 4;  // pixels
constexpr int kStepsPerDoubling = 8;
constexpr int kLargestSide = 4096;

// The step is an eighth of the next power of two, and at least 4 pixels. For 100 that is 128 / 8 =
// 16, giving 112, so widths from 97 to 112 share one texture.
int RoundedUp(float pixels) {
    int wanted = std::clamp(static_cast<int>(std::ceil(pixels)), 1, kLargestSide);
    int step = std::max(kSmallestStep,
                        static_cast<int>(std::bit_ceil(unsigned(wanted))) / kStepsPerDoubling);
    return std::min((wanted + step - 1) / step * step, kLargestSide);
}

bool IsSvg(const std::filesystem::path& file) {
    return file.extension() == ".svg";
}

// SDL_image fits an SVG inside the size asked for, keeping its proportions; a second pass
// asks for enough that it covers the whole size, so stretching only ever shrinks it.
SurfaceHandle LoadSvg(const std::filesystem::path& file, PixelSize size) {
    auto load = [&file](int width, int height) {
        // The sized SVG loader leaves the stream open, so it is closed here after loading.
        SDL_RWops* source = SDL_RWFromFile(file.string().c_str(), "rb");
        if (!source) return SurfaceHandle{};
        SurfaceHandle surface(IMG_LoadSizedSVG_RW(source, width, height));
        SDL_RWclose(source);
        return surface;
    };
    SurfaceHandle fitted = load(size.width, size.height);
    if (!fitted || (fitted->w >= size.width && fitted->h >= size.height)) return fitted;
    // The larger ratio makes both sides reach. An SVG twice as wide as high, wanted at 100 by 100,
    // first comes out 100 by 50; the ratio 2 then asks for 200 by 100.
    float grow = std::max(static_cast<float>(size.width) / static_cast<float>(fitted->w),
                          static_cast<float>(size.height) / static_cast<float>(fitted->h));
    auto side = [grow](int pixels) {
        return static_cast<int>(std::ceil(static_cast<float>(pixels) * grow));
    };
    SurfaceHandle covering = load(side(fitted->w), side(fitted->h));
    // If the second pass fails, the smaller picture is still better than none.
    return covering ? std::move(covering) : std::move(fitted);
}

}  // namespace

SurfaceHandle LoadPictureSurface(const std::filesystem::path& file, PixelSize size) {
    return IsSvg(file) ? LoadSvg(file, size) : SurfaceHandle(IMG_Load(file.string().c_str()));
}

PixelSize RasterSize(float width, float height) {
    return {RoundedUp(width), RoundedUp(height)};
}

// The renderer must still be alive here, because SDL frees a renderer's textures along with it.
PictureTextures::~PictureTextures() {
    for (auto& [key, entry] : entries_) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    }
}

// The cache keeps ownership: a later call that loads another picture may evict and destroy the
// texture returned here, so callers must not hold on to it.
SDL_Texture* PictureTextures::Get(const std::string& name, PixelSize size) {
    Key key{name, size};
    if (auto found = entries_.find(key); found != entries_.end()) {
        // `splice` moves the node without copying it, so the iterator stored in the entry stays
        // valid.
        recent_.splice(recent_.begin(), recent_, found->second.recent);
        return found->second.texture;
    }
    // Failure is kept by name, so one failed load stops tries at every other size, while sizes
    // already cached are still found above.
    if (broken_.contains(name)) return nullptr;
    SDL_Texture* texture = Load(name, size);
    if (!texture) return nullptr;
    if (entries_.size() >= capacity_) EvictOldest();
    recent_.push_front(key);
    entries_[key] = {texture, recent_.begin()};
    return texture;
}

SDL_Texture* PictureTextures::Load(const std::string& name, PixelSize size) {
    std::filesystem::path file = pictures_.FileOf(name);
    SurfaceHandle surface;
    if (!file.empty()) {
        surface =
            IsSvg(file) ? LoadSvg(file, size) : SurfaceHandle(IMG_Load(file.string().c_str()));
    }
    SDL_Texture* texture =
        surface ? SDL_CreateTextureFromSurface(renderer_, surface.get()) : nullptr;
    if (!texture) {
        // Covers a name without a file as well as a failed load, so neither is tried or logged
        // again.
        broken_.insert(name);
        engine::LogError("picture '" + name + "' does not load from '" + file.string() +
                         "': " + IMG_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

void PictureTextures::EvictOldest() {
    // The key is read from the list's last node, so that node goes last.
    auto oldest = entries_.find(recent_.back());
    SDL_DestroyTexture(oldest->second.texture);
    entries_.erase(oldest);
    recent_.pop_back();
}

}  // namespace app
