#pragma once

#include <SDL.h>

#include <cstddef>
#include <filesystem>
#include <list>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "app/sdl_handles.h"

namespace app {

class PictureCatalog;

struct PixelSize {
    int width = 0;
    int height = 0;
    friend auto operator<=>(const PixelSize&, const PixelSize&) = default;
};

// The size a picture is rasterised at to cover `width` x `height` pixels: rounded up to a step
// of about an eighth, so a picture that pulses or is resized a little reuses one texture and is
// only ever scaled down a little, never up.
PixelSize RasterSize(float width, float height);

// A picture file as pixels covering `size` (an SVG rasterised at it, keeping its proportions;
// other formats at their own size). Null, with IMG_GetError() set, when it does not load.
SurfaceHandle LoadPictureSurface(const std::filesystem::path& file, PixelSize size);

// Pictures rasterised through SDL_image at the pixel size they are drawn at (SVG files stay
// sharp at any size; other formats load at their own), keeping the most recently used ones.
class PictureTextures {
public:
    PictureTextures(SDL_Renderer* renderer, const PictureCatalog& pictures,
                    std::size_t capacity = 256)
        : renderer_(renderer), pictures_(pictures), capacity_(capacity) {}
    ~PictureTextures();
    PictureTextures(const PictureTextures&) = delete;
    PictureTextures& operator=(const PictureTextures&) = delete;

    // Null when the picture has no file or its file does not load (logged once per name).
    SDL_Texture* Get(const std::string& name, PixelSize size);

private:
    using Key = std::tuple<std::string, PixelSize>;
    struct Entry {
        SDL_Texture* texture = nullptr;
        std::list<Key>::iterator recent;
    };
    SDL_Texture* Load(const std::string& name, PixelSize size);
    void EvictOldest();

    SDL_Renderer* renderer_;
    const PictureCatalog& pictures_;
    std::size_t capacity_;
    std::list<Key> recent_;  // most recently used first
    std::map<Key, Entry> entries_;
    std::set<std::string, std::less<>> broken_;  // files that did not load
};

}  // namespace app
