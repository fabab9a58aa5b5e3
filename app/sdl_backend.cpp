/*
 * Turns a draw list into SDL calls in list order, so later commands cover earlier ones. Execute
 * prepares the viewport, blending and background, then sets a clip for each command and dispatches
 * on its shape to the matching Draw. Polygons, circles and rings are cut into triangles gathered
 * in points_, which FlushTriangles sends in one colour and empties. Texts and pictures come as
 * textures from two caches and are tinted just before the copy.
 */
#include "app/sdl_backend.h"

#include <algorithm>
#include <cmath>

#include "app/picture_catalog.h"
#include "app/tessellate.h"
#include "engine/log.h"

namespace app {
namespace {

// Rounds outward so that partly covered pixels stay inside the clip: x 10.4 with width 5.2 ends at
// 15.6 and gives the columns from 10 up to 16, a width of 6.
SDL_Rect Covering(const PixelRect& rect) {
    int left = static_cast<int>(std::floor(rect.x));
    int top = static_cast<int>(std::floor(rect.y));
    int right = static_cast<int>(std::ceil(rect.x + rect.w));
    int bottom = static_cast<int>(std::ceil(rect.y + rect.h));
    return {left, top, right - left, bottom - top};
}

SDL_FRect ToFRect(const PixelRect& rect) {
    return {rect.x, rect.y, rect.w, rect.h};
}

// The modulation stays on the texture after the call. As cached textures can be drawn again in
// another colour, it has to be set before each copy.
void SetColor(SDL_Texture* texture, Rgba color) {
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
}

// Where a picture of `width` x `height` lies in a box by the alignment's column and row.
SDL_FRect Placed(const PixelRect& box, engine::TextAlignment alignment, int width, int height) {
    // The alignment values count row by row in threes: index 5 gives column 1 and row 0.5, the
    // right middle. A picture 40 wide in a box 100 wide then starts 60 in. In a box of size 0 the
    // centre alignment puts the picture around the box's point. Rounding keeps the pixels on the
    // screen's grid.
    int index = static_cast<int>(alignment);
    float column = static_cast<float>(index % 3) / 2;  // 0 left, 0.5 centre, 1 right
    float row = static_cast<float>(index / 3) / 2;     // 0 top, 0.5 middle, 1 bottom
    auto w = static_cast<float>(width), h = static_cast<float>(height);
    return {std::round(box.x + (box.w - w) * column), std::round(box.y + (box.h - h) * row), w, h};
}

}  // namespace

SdlBackend::SdlBackend(SDL_Renderer* renderer, FontSet& fonts, const PictureCatalog& pictures)
    : renderer_(renderer), texts_(renderer, fonts), pictures_(renderer, pictures) {}

void SdlBackend::Execute(const DrawList& list, const SDL_Rect& viewport) {
    SDL_RenderSetViewport(renderer_, &viewport);
    // A clip left from earlier drawing would cut the background.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, list.background.r, list.background.g, list.background.b, 255);
    // Filling respects the viewport, whereas SDL_RenderClear would wipe the whole target,
    // including what lies beside it.
    SDL_RenderFillRect(renderer_, nullptr);
    for (const DrawCommand& command : list.commands) {
        SDL_Rect clip = Covering(command.clip);
        // SDL takes an empty clip rectangle as no clipping at all.
        if (clip.w <= 0 || clip.h <= 0) continue;
        SDL_RenderSetClipRect(renderer_, &clip);
        std::visit([this](const auto& shape) { Draw(shape); }, command.shape);
    }
    // The last command's clip must not reach whatever is drawn with this renderer next.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlBackend::FlushTriangles(Rgba color) {
    if (color.a > 0 && !points_.empty()) {
        SDL_Color sdlColor{color.r, color.g, color.b, color.a};
        // Clearing keeps the capacity, so the member buffer spares an allocation for each shape.
        vertices_.clear();
        for (engine::Vec2 p : points_)
            vertices_.push_back({{p.x, p.y}, sdlColor, {0, 0}});
        // Without an index list SDL takes every three consecutive vertices as one triangle.
        SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                           nullptr, 0);
    }
    // Emptied even when the colour is fully transparent and nothing was drawn; otherwise these
    // triangles would appear in the next shape's colour.
    points_.clear();
}

void SdlBackend::Draw(const PolygonCommand& polygon) {
    // The fill is flushed before the stroke is gathered, because one flush has one colour and the
    // stroke has to lie on top.
    FanTriangles(polygon.center, polygon.points, points_);
    FlushTriangles(polygon.fill);
    if (polygon.strokeWidth <= 0) return;
    StrokeTriangles(polygon.points, polygon.strokeWidth, points_);
    FlushTriangles(polygon.stroke);
}

void SdlBackend::Draw(const CircleCommand& circle) {
    float turn = 2 * engine::kPi;
    // An inner radius of 0 makes the ring a full disc.
    RingTriangles(circle.center, 0, circle.radius, 0, turn, points_);
    FlushTriangles(circle.fill);
    if (circle.strokeWidth <= 0) return;
    // The stroke straddles the circle's line: radius 10 with width 4 covers 8 to 12. A stroke
    // wider than the diameter would make the inner radius negative, hence the limit at 0.
    float half = circle.strokeWidth / 2;
    RingTriangles(circle.center, std::max(circle.radius - half, 0.0f), circle.radius + half, 0,
                  turn, points_);
    FlushTriangles(circle.stroke);
}

void SdlBackend::Draw(const RingCommand& ring) {
    RingTriangles(ring.center, ring.innerRadius, ring.outerRadius, ring.startAngle, ring.endAngle,
                  points_);
    FlushTriangles(ring.color);
}

void SdlBackend::Draw(const RectCommand& rect) {
    SDL_FRect area = ToFRect(rect.rect);
    if (rect.fill.a > 0) {
        SDL_SetRenderDrawColor(renderer_, rect.fill.r, rect.fill.g, rect.fill.b, rect.fill.a);
        SDL_RenderFillRectF(renderer_, &area);
    }
    if (rect.strokeWidth <= 0 || rect.stroke.a == 0) return;
    // Opposite sides may meet but not overlap: a 10 x 4 rectangle with a stroke of 3 gets 2, and
    // its left and right bars shrink to height 0.
    float w = std::min({rect.strokeWidth, area.w / 2, area.h / 2});
    // The upright bars leave out the corners, which the horizontal ones already cover; a
    // translucent stroke would otherwise be blended twice there.
    const SDL_FRect sides[] = {{area.x, area.y, area.w, w},
                               {area.x, area.y + area.h - w, area.w, w},
                               {area.x, area.y + w, w, area.h - 2 * w},
                               {area.x + area.w - w, area.y + w, w, area.h - 2 * w}};
    SDL_SetRenderDrawColor(renderer_, rect.stroke.r, rect.stroke.g, rect.stroke.b, rect.stroke.a);
    SDL_RenderFillRectsF(renderer_, sides, 4);
}

void SdlBackend::Draw(const TextCommand& text) {
    auto lineHeight = static_cast<int>(std::lround(text.lineHeight));
    if (text.color.a == 0 || lineHeight < 1) return;
    TextKey key{text.text, lineHeight, text.isBold, 0, text.alignment};
    // The wrap width enters the key only when the text is wider than its box. Texts that fit keep
    // 0, so boxes of different widths do not lead to different keys for the same picture.
    if (text.isWrapping && text.box.w >= 1 &&
        texts_.MeasureWidth(text.text, lineHeight, text.isBold) > text.box.w) {
        key.wrapWidth = static_cast<int>(text.box.w);
    }
    TextPicture picture = texts_.Get(key);
    if (!picture.texture) return;
    SetColor(picture.texture, text.color);
    SDL_FRect place = Placed(text.box, text.alignment, picture.width, picture.height);
    SDL_RenderCopyF(renderer_, picture.texture, nullptr, &place);
}

void SdlBackend::Draw(const PictureCommand& picture) {
    float fill = engine::Clamp(picture.fillAmount, 0, 1);
    // The size asked for is that of the whole rectangle, not of the filled part, so a moving fill
    // bar keeps asking for the same raster.
    SDL_Texture* texture = pictures_.Get(picture.name, RasterSize(picture.rect.w, picture.rect.h));
    if (!texture) {
        // Without a texture a plain box in the tint stands in, cut to the same fill but not turned
        // by the angle.
        Draw(RectCommand{{picture.rect.x, picture.rect.y, picture.rect.w * fill, picture.rect.h},
                         picture.tint,
                         {},
                         0});
        return;
    }
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    SDL_FRect place = ToFRect(picture.rect);
    if (picture.isPreservingAspect && width > 0 && height > 0) {
        // The smaller ratio fits both sides: a 200 x 100 texture in a 100 x 100 box scales by 0.5
        // to 100 x 50 and is moved down by 25.
        float scale =
            std::min(place.w / static_cast<float>(width), place.h / static_cast<float>(height));
        float w = static_cast<float>(width) * scale, h = static_cast<float>(height) * scale;
        place = {place.x + (place.w - w) / 2, place.y + (place.h - h) / 2, w, h};
    }
    SDL_Rect source{0, 0, static_cast<int>(std::lround(static_cast<float>(width) * fill)), height};
    // A partly filled picture turns about the centre of its whole rectangle.
    SDL_FPoint center{place.w / 2, place.h / 2};
    // Source and target are cut by the same factor, so the visible left part is not squeezed: at
    // 0.25 a texture 200 wide gives its first 50 columns. This must follow the computation of
    // `center`, which needs the full width.
    place.w *= fill;
    SetColor(texture, picture.tint);
    SDL_RenderCopyExF(renderer_, texture, &source, &place, picture.angle, &center, SDL_FLIP_NONE);
}

}  // namespace app
