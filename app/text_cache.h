#pragma once

#include <SDL.h>

#include <cstddef>
#include <list>
#include <map>
#include <string>
#include <tuple>

#include "engine/ui/label.h"

namespace app {

class FontSet;

// How one text is laid out: the same key gives the same picture.
struct TextKey {
    std::string text;
    int lineHeight = 16;
    bool isBold = false;
    int wrapWidth = 0;  // pixels; 0 breaks at newlines only
    engine::TextAlignment alignment = engine::TextAlignment::Center;  // of wrapped lines

    friend bool operator<(const TextKey& a, const TextKey& b) {
        return std::tie(a.text, a.lineHeight, a.isBold, a.wrapWidth, a.alignment) <
               std::tie(b.text, b.lineHeight, b.isBold, b.wrapWidth, b.alignment);
    }
};

struct TextPicture {
    SDL_Texture* texture = nullptr;  // white on clear; coloured when drawn
    int width = 0;
    int height = 0;
};

// Rendered texts, kept for the ones drawn most recently. Texts are rendered white and coloured
// through the texture's colour and alpha, so a fading or recoloured text renders once.
class TextCache {
public:
    TextCache(SDL_Renderer* renderer, FontSet& fonts, std::size_t capacity = 256)
        : renderer_(renderer), fonts_(fonts), capacity_(capacity) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Null texture when nothing can be drawn (empty text, no font).
    TextPicture Get(const TextKey& key);
    // The width of one line of text at a size, without rendering it.
    int MeasureWidth(const std::string& text, int lineHeight, bool isBold);

private:
    struct Entry {
        TextPicture picture;
        std::list<TextKey>::iterator recent;
    };
    TextPicture Render(const TextKey& key);
    void EvictOldest();

    SDL_Renderer* renderer_;
    FontSet& fonts_;
    std::size_t capacity_;
    std::list<TextKey> recent_;  // most recently used first
    std::map<TextKey, Entry> entries_;
};

}  // namespace app
