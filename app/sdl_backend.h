#pragma once

#include <SDL.h>

#include <map>
#include <string>
#include <vector>

#include "app/draw_list.h"
#include "app/text_cache.h"

namespace app {

class FontSet;
class PictureCatalog;

// Executes draw lists with an SDL renderer: shapes as triangles, texts through SDL_ttf, pictures
// from the catalog's PNG files. The only part of the pipeline that knows SDL.
class SdlBackend {
public:
    SdlBackend(SDL_Renderer* renderer, FontSet& fonts, const PictureCatalog& pictures);
    ~SdlBackend();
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
    SDL_Texture* PictureTexture(const std::string& name);

    SDL_Renderer* renderer_;
    TextCache texts_;
    const PictureCatalog& pictures_;
    std::map<std::string, SDL_Texture*> pictureTextures_;  // null for one that cannot load
    std::vector<engine::Vec2> points_;
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace app
