#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "app/draw_list.h"
#include "app/picture_textures.h"
#include "app/text_cache.h"

namespace app {

class FontSet;
class PictureCatalog;

// Executes draw lists with an SDL renderer: shapes as triangles, texts through SDL_ttf, pictures
// from the catalog's files, rasterised at the size they are drawn. The only part of the pipeline
// that knows SDL.
class SdlBackend {
public:
    SdlBackend(SDL_Renderer* renderer, FontSet& fonts, const PictureCatalog& pictures);
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // Draws the list into `viewport` of the render target, which has the list's size.
    void Execute(const DrawList& list, const SDL_Rect& viewport);

    void Draw(const PolygonCommand& polygon);
    void Draw(const CircleCommand& circle);
    void Draw(const RingCommand& ring);
    void Draw(const RectCommand& rect);
    void Draw(const TextCommand& text);
    void Draw(const PictureCommand& picture);

private:
    // Fills the triangles gathered in points_ with one colour and empties them.
    void FlushTriangles(Rgba color);

    SDL_Renderer* renderer_;
    TextCache texts_;
    PictureTextures pictures_;
    std::vector<engine::Vec2> points_;
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace app
