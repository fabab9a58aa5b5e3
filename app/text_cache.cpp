/*
 * Renders text with SDL_ttf and keeps the textures in a least-recently-used cache. entries_ maps a
 * key to its picture and to its place in recent_; the two hold the same keys, and Get moves a hit
 * to the front while EvictOldest takes from the back. The cache owns the textures, so a picture
 * from Get is valid only until a later Get evicts it.
 */
#include "app/text_cache.h"

#include "app/font_set.h"

namespace app {
namespace {

int WrappedAlign(engine::TextAlignment alignment) {
    switch (alignment) {
        case engine::TextAlignment::TopLeft:
        case engine::TextAlignment::Left:
        case engine::TextAlignment::BottomLeft:
            return TTF_WRAPPED_ALIGN_LEFT;
        case engine::TextAlignment::TopRight:
        case engine::TextAlignment::Right:
        case engine::TextAlignment::BottomRight:
            return TTF_WRAPPED_ALIGN_RIGHT;
        default:
            return TTF_WRAPPED_ALIGN_CENTER;
    }
}

}  // namespace

// Destroying an SDL renderer frees its textures, so the cache must go before the renderer.
TextCache::~TextCache() {
    for (auto& [key, entry] : entries_) {
        if (entry.picture.texture) SDL_DestroyTexture(entry.picture.texture);
    }
}

TextPicture TextCache::Get(const TextKey& key) {
    auto found = entries_.find(key);
    if (found != entries_.end()) {
        // splice moves the list node without invalidating iterators, so the one stored in the
        // entry stays right.
        recent_.splice(recent_.begin(), recent_, found->second.recent);
        return found->second.picture;
    }
    TextPicture picture = Render(key);
    // Failures are not cached: they take no room and are tried again on the next call.
    if (!picture.texture) return picture;
    if (entries_.size() >= capacity_) EvictOldest();
    recent_.push_front(key);
    entries_.emplace(key, Entry{picture, recent_.begin()});
    return picture;
}

int TextCache::MeasureWidth(const std::string& text, int lineHeight, bool isBold) {
    TTF_Font* font = fonts_.Get(lineHeight, isBold);
    int width = 0;
    if (!font || TTF_SizeUTF8(font, text.c_str(), &width, nullptr) != 0) return 0;
    return width;
}

TextPicture TextCache::Render(const TextKey& key) {
    TTF_Font* font = fonts_.Get(key.lineHeight, key.isBold);
    if (!font || key.text.empty()) return {};
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = nullptr;
    if (key.wrapWidth > 0 || key.text.find('\n') != std::string::npos) {
        // The alignment stays set on the font, so it is set before each wrapped rendering.
        TTF_SetFontWrappedAlign(font, WrappedAlign(key.alignment));
        surface = TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), white,
                                                 static_cast<Uint32>(key.wrapWidth));
    } else {
        surface = TTF_RenderUTF8_Blended(font, key.text.c_str(), white);
    }
    if (!surface) return {};
    TextPicture picture{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (picture.texture) SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
    return picture;
}

void TextCache::EvictOldest() {
    auto oldest = entries_.find(recent_.back());
    if (oldest->second.picture.texture) SDL_DestroyTexture(oldest->second.picture.texture);
    entries_.erase(oldest);
    recent_.pop_back();
}

}  // namespace app
