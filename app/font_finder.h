#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

// A face of a font file; collections (.ttc) hold several.
struct FontFace {
    std::string file;
    int index = 0;
    friend bool operator==(const FontFace&, const FontFace&) = default;
};

// Installed faces that can show Simplified Chinese, the one fontconfig prefers for it first.
std::vector<FontFace> ChineseFontFaces();

// What to tell the player when no face can show Chinese.
std::string MissingChineseFontMessage();

}  // namespace app
