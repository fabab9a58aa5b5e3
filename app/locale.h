#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct DrawList;

// The game writes its texts in Chinese; a locale shows them in another language by replacing
// every known piece of a text with its translation, longest pieces first, so that texts the game
// composes ("提供 30秒") translate piece by piece ("Lasts 30s"). Numbers and the money format
// pass through unchanged. An empty locale shows the texts as they are.
class Locale {
public:
    // assets/locales/CODE.json: {"name": ..., "texts": {"source": "translation", ...}}. Null,
    // with `error` set, for a file that is missing or not of that shape.
    static std::optional<Locale> Load(const std::filesystem::path& file, std::string& error);

    void Add(std::string source, std::string translation);
    std::string Translate(std::string_view text) const;
    bool IsEmpty() const { return pieces_.empty(); }

private:
    struct Piece {
        std::string source;
        std::string translation;
    };
    std::vector<Piece> pieces_;  // longest source first
};

// The locales of assets/locales by code, each read on first use. A code without a good file
// shows the texts as they are, and is reported once.
class Locales {
public:
    const Locale& For(const std::string& code);

private:
    std::map<std::string, Locale, std::less<>> loaded_;
};

// The code of the language the game starts in, whose texts are the game's own.
inline constexpr std::string_view kDefaultLanguage = "zh";

// assets/locales of the asset root.
std::filesystem::path LocalesFolder();
// Whether assets/locales has a file for the language code (letters only).
bool HasLocale(std::string_view code);

// Every text of the list in the locale's language.
void TranslateTexts(DrawList& list, const Locale& locale);

}  // namespace app
