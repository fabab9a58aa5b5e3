/*
 * Picks the first listed face that really opens and holds a Chinese glyph, then opens it lazily at
 * each line height asked for. Open measures the face once, and Get uses that ratio to turn pixels
 * into points and caches the result.
 */
#include "app/font_set.h"

#include <algorithm>
#include <cmath>

namespace app {
namespace {

constexpr int kProbePoints = 64;
constexpr Uint32 kChineseProbe = 0x4E2D;  // a common Chinese character
constexpr int kMinLine = 4;
constexpr int kMaxLine = 400;

TTF_Font* OpenFace(const FontFace& face, int points) {
    return TTF_OpenFontIndex(face.file.c_str(), points, face.index);
}

}  // namespace

std::unique_ptr<FontSet> FontSet::Open(std::string& error) {
    for (const FontFace& face : ChineseFontFaces()) {
        TTF_Font* probe = OpenFace(face, kProbePoints);
        if (!probe) continue;
        bool isChinese = TTF_GlyphIsProvided32(probe, kChineseProbe) != 0;
        int lineSkip = TTF_FontLineSkip(probe);
        TTF_CloseFont(probe);
        if (!isChinese || lineSkip <= 0) continue;
        float ratio = static_cast<float>(kProbePoints) / static_cast<float>(lineSkip);
        return std::unique_ptr<FontSet>(new FontSet(face, ratio));
    }
    error = MissingChineseFontMessage();
    return nullptr;
}

FontSet::~FontSet() {
    for (auto& [key, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
}

TTF_Font* FontSet::Get(int lineHeight, bool isBold) {
    // Clamping comes before the lookup, so heights of 500 and 400 share one entry.
    lineHeight = std::clamp(lineHeight, kMinLine, kMaxLine);
    auto key = std::make_pair(lineHeight, isBold);
    auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second;
    int points = std::max(1, static_cast<int>(std::lround(lineHeight * pointsPerLinePixel_)));
    TTF_Font* font = OpenFace(face_, points);
    if (font && isBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    // A failed open is stored as null too, so it is not retried on each call.
    fonts_[key] = font;
    return font;
}

}  // namespace app
