/*
 * Turns JSON files of source and translation texts into ordered pieces and uses them to rewrite
 * the texts of a draw list. Locales loads each language once and keeps it, and Translate relies on
 * the order that Add maintains.
 */
#include "app/locale.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/draw_list.h"
#include "engine/assets/template.h"
#include "engine/log.h"

namespace app {

std::optional<Locale> Locale::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    // With exceptions off, text that does not parse gives a discarded value, which the check below
    // reports.
    nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
    if (!in || root.is_discarded() || !root.is_object() || !root.contains("texts") ||
        !root["texts"].is_object()) {
        error = "'" + file.string() + "' is not a locale file with an object of texts";
        return std::nullopt;
    }
    Locale locale;
    for (const auto& [source, translation] : root["texts"].items()) {
        // One bad entry rejects the whole file. An empty source would match anywhere in Translate
        // without moving forward.
        if (source.empty() || !translation.is_string()) {
            error = "'" + file.string() + "': the text '" + source + "' has no translation text";
            return std::nullopt;
        }
        locale.Add(source, translation.get<std::string>());
    }
    return locale;
}

void Locale::Add(std::string source, std::string translation) {
    Piece piece{std::move(source), std::move(translation)};
    // Inserts before the first shorter source, so equal lengths keep the order they were added in.
    auto at = std::find_if(pieces_.begin(), pieces_.end(), [&piece](const Piece& p) {
        return p.source.size() < piece.source.size();
    });
    pieces_.insert(at, std::move(piece));
}

std::string Locale::Translate(std::string_view text) const {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        // The first match is the longest: with "ab" to "X" and "a" to "Y", "aba" becomes "XY".
        // Translations are not searched again.
        auto match = std::find_if(pieces_.begin(), pieces_.end(),
                                  [text](const Piece& p) { return text.starts_with(p.source); });
        if (match == pieces_.end()) {
            // Unmatched text is copied byte by byte, which keeps multi-byte characters whole.
            out += text.front();
            text.remove_prefix(1);
        } else {
            out += match->translation;
            text.remove_prefix(match->source.size());
        }
    }
    return out;
}

const Locale& Locales::For(const std::string& code) {
    if (auto found = loaded_.find(code); found != loaded_.end()) return found->second;
    std::string error;
    std::optional<Locale> locale;
    if (!HasLocale(code)) {
        error = "no locale file for the language '" + code + "'";
    } else {
        locale = Locale::Load(LocalesFolder() / (code + ".json"), error);
    }
    if (!locale) engine::LogError(error);
    // A failed load is stored as an empty locale, so it is not tried or logged again. References
    // stay valid as the map grows.
    return loaded_.emplace(code, locale ? std::move(*locale) : Locale{}).first->second;
}

std::filesystem::path LocalesFolder() {
    return std::filesystem::path(engine::TemplateLibrary::AssetRoot()) / "locales";
}

bool HasLocale(std::string_view code) {
    // Letters only, so the code cannot name another folder; "zh-CN" is refused too.
    bool isPlain = !code.empty() && std::all_of(code.begin(), code.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
    std::error_code error;
    return isPlain &&
           std::filesystem::is_regular_file(LocalesFolder() / (std::string(code) + ".json"), error);
}

void TranslateTexts(DrawList& list, const Locale& locale) {
    if (locale.IsEmpty()) return;
    for (DrawCommand& command : list.commands) {
        if (auto* text = std::get_if<TextCommand>(&command.shape))
            text->text = locale.Translate(text->text);
    }
}

}  // namespace app
