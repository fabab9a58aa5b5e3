#pragma once

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "app/font_finder.h"

namespace app {

// One face that can show Chinese and Latin text, opened at each size asked for.
class FontSet {
public:
    // Null, with `error` set, when no installed face shows Chinese. TTF_Init must have run.
    static std::unique_ptr<FontSet> Open(std::string& error);
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // The face at the size whose lines are `lineHeight` pixels apart; null if it cannot open.
    TTF_Font* Get(int lineHeight, bool isBold);

private:
    FontSet(FontFace face, float pointsPerLinePixel)
        : face_(std::move(face)), pointsPerLinePixel_(pointsPerLinePixel) {}

    FontFace face_;
    float pointsPerLinePixel_;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
};

}  // namespace app
