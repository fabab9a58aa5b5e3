/*
 * Asks fontconfig for the installed faces that cover Simplified Chinese and orders them for a
 * caller that tries them in turn. The list comes from one query, sorted by file and index; a
 * second query asks for the preferred match, which moves to the front if the list holds it.
 * Results are copied into FontFace values, so nothing returned depends on fontconfig's memory.
 */
#include "app/font_finder.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>

namespace app {
namespace {

constexpr const char* kChinese = "zh-cn";

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct FontSetDeleter {
    void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};
struct ObjectSetDeleter {
    void operator()(FcObjectSet* s) const { FcObjectSetDestroy(s); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

Pattern ChinesePattern() {
    Pattern pattern(FcPatternCreate());
    if (!pattern) return pattern;
    FcLangSet* languages = FcLangSetCreate();
    FcLangSetAdd(languages, reinterpret_cast<const FcChar8*>(kChinese));
    FcPatternAddLangSet(pattern.get(), FC_LANG, languages);
    // The pattern keeps its own copy of the language set, so this one must be freed here.
    FcLangSetDestroy(languages);
    return pattern;
}

std::optional<FontFace> FaceOf(FcPattern* font) {
    FcChar8* file = nullptr;
    int index = 0;
    // The string returned belongs to the pattern; FontFace copies it before the caller frees the
    // pattern or font set. A font without a file name is left out, while a missing index stays 0.
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    return FontFace{reinterpret_cast<const char*>(file), index};
}

std::vector<FontFace> ListChinese(FcConfig* config) {
    Pattern pattern = ChinesePattern();
    // The argument list is variadic and ends at a null pointer; the cast makes sure a pointer is
    // passed rather than an integer.
    std::unique_ptr<FcObjectSet, ObjectSetDeleter> fields(
        FcObjectSetBuild(FC_FILE, FC_INDEX, static_cast<char*>(nullptr)));
    std::vector<FontFace> faces;
    if (!pattern || !fields) return faces;
    std::unique_ptr<FcFontSet, FontSetDeleter> fonts(
        FcFontList(config, pattern.get(), fields.get()));
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        if (std::optional<FontFace> face = FaceOf(fonts->fonts[i])) faces.push_back(*face);
    }
    // fontconfig lists in no set order; sorting keeps the choice the same on every start.
    std::sort(faces.begin(), faces.end(), [](const FontFace& a, const FontFace& b) {
        return a.file != b.file ? a.file < b.file : a.index < b.index;
    });
    return faces;
}

// The face fontconfig's rules pick for Chinese text (a collection's Simplified Chinese face).
std::optional<FontFace> PreferredChinese(FcConfig* config) {
    Pattern pattern = ChinesePattern();
    if (!pattern) return std::nullopt;
    // FcFontMatch expects both substitutions first: the configuration's rules, then defaults for
    // whatever is still unset.
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    Pattern match(FcFontMatch(config, pattern.get(), &result));
    return match ? FaceOf(match.get()) : std::nullopt;
}

}  // namespace

std::vector<FontFace> ChineseFontFaces() {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return {};
    std::vector<FontFace> faces = ListChinese(config);
    // The match may be any font at all when none covers Chinese: only a listed one counts.
    if (std::optional<FontFace> preferred = PreferredChinese(config)) {
        auto found = std::find(faces.begin(), faces.end(), *preferred);
        // Moves only the preferred face and keeps the order of the rest: A, B, C with C preferred
        // becomes C, A, B.
        if (found != faces.end()) std::rotate(faces.begin(), found, found + 1);
    }
    // Both helpers have released their patterns and sets by now, so the configuration goes last.
    FcConfigDestroy(config);
    return faces;
}

std::string MissingChineseFontMessage() {
    return "No installed font can show Chinese text. Install the Debian package "
           "fonts-wqy-microhei (apt-get install fonts-wqy-microhei) and start again.";
}

}  // namespace app
