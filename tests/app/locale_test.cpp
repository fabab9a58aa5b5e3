/*
 * Checks that the game's Chinese texts come out right in the chosen language. Some tests translate
 * single strings, others pass a whole draw list through TranslateTexts, which rewrites its text
 * commands in place. The last one walks the scene and template files and looks for Chinese left
 * over after translation, so a new text there without an English entry fails it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/advert_overlay.h"
#include "app/draw_list.h"
#include "app/locale.h"

namespace {

// Loads the English table. If that fails the calling test is marked as failed, but it goes on with
// an empty locale instead of reading an empty optional.
app::Locale English() {
    std::string error;
    std::optional<app::Locale> locale = app::Locale::Load(app::LocalesFolder() / "en.json", error);
    EXPECT_TRUE(locale) << error;
    return locale ? *locale : app::Locale{};
}

TEST(LocaleTest, ComposedTextsTranslatePieceByPieceAndMoneyPassesThrough) {
    app::Locale en = English();
    struct Case {
        const char* shown;
        const char* english;
    };
    // Numbers are carried over inside a translated text, as 37.5 is here, while money amounts and
    // the game's name come back untouched. The longer "免费齿轮" has to win over the "免费" it begins
    // with, and the space after the line break in "等级 8\n 解锁" does not survive.
    for (const Case& c :
         {Case{"免费", "Free"}, Case{"免费齿轮", "Free gear"}, Case{"提供 37.5秒", "Lasts 37.5s"},
          Case{"等级 8\n 解锁", "Level 8\nto open"}, Case{"x2金钱 30秒", "x2 money 30s"},
          Case{"12.5K", "12.5K"}, Case{"1.2Q/s", "1.2Q/s"}, Case{"Spindrel", "Spindrel"}}) {
        EXPECT_EQ(en.Translate(c.shown), c.english) << c.shown;
    }
}

// The notice after a save was brought back from a backup, as the game composes it.
TEST(LocaleTest, TheRestoredSaveNoticeTranslatesWithItsTimes) {
    app::Locale en = English();
    const std::string head = "存档无法读取，已用备份恢复。";
    const std::string enHead = "The save could not be read and was restored from a backup. ";
    struct Case {
        const char* shown;  // after the head
        const char* english;
    };
    for (const Case& c : {
             Case{"丢失了不到1分钟的进度。", "Less than a minute of play was lost."},
             Case{"丢失了约7分钟的进度。", "About 7 min of play was lost."},
             Case{"丢失了约2小时5分钟的进度。", "About 2 h 5 min of play was lost."},
             Case{"丢失了约3天4小时的进度。", "About 3 d 4 h of play was lost."},
         }) {
        // The two sentences are joined without a space in Chinese, so the English head has to
        // bring its own at the end.
        EXPECT_EQ(en.Translate(head + c.shown), enHead + c.english) << c.shown;
    }
}

TEST(LocaleTest, TheDefaultLanguageShowsTheGameTextsAsTheyAre) {
    app::Locales locales;
    const app::Locale& zh = locales.For(std::string(app::kDefaultLanguage));
    // The game writes its texts in this language already, so its locale holds no entries and
    // Translate hands back what it was given.
    EXPECT_TRUE(zh.IsEmpty());
    EXPECT_EQ(zh.Translate("免费"), "免费");
    app::DrawList list;
    list.commands.push_back({app::TextCommand{"领取", {}, {}, 16, {}, false, false}, {}});
    app::TranslateTexts(list, locales.For("en"));
    EXPECT_EQ(std::get<app::TextCommand>(list.commands[0].shape).text, "Claim");
}

// Returns the overlay's texts after translation, in the order they are drawn. The button's caption
// is drawn last, which is why the test below can read it with back().
std::vector<std::string> OverlayTexts(const app::AdvertShowing& advert, const app::Locale& locale) {
    app::DrawList list;
    app::AddAdvertOverlay(advert, {540, 960}, list.commands);
    app::TranslateTexts(list, locale);
    std::vector<std::string> texts;
    for (const app::DrawCommand& command : list.commands) {
        if (const auto* text = std::get_if<app::TextCommand>(&command.shape))
            texts.push_back(text->text);
    }
    return texts;
}

// The advert speaks the interface's language: Chinese as the game, English when chosen.
TEST(LocaleTest, TheAdvertOverlaySpeaksTheInterfacesLanguage) {
    app::Locales locales;
    const app::AdvertShowing running{3, 5}, watched{0, 5};
    EXPECT_EQ(OverlayTexts(running, locales.For("zh")),
              (std::vector<std::string>{"广告", "3", "跳过"}));
    EXPECT_EQ(OverlayTexts(watched, locales.For("zh")).back(), "关闭");
    EXPECT_EQ(OverlayTexts(running, locales.For("en")),
              (std::vector<std::string>{"Advert", "3", "Skip"}));
    EXPECT_EQ(OverlayTexts(watched, locales.For("en")).back(), "Close");
}

TEST(LocaleTest, AnUnknownOrUnsafeCodeHasNoLocale) {
    EXPECT_TRUE(app::HasLocale("en"));
    // Besides an unknown code, this covers an empty one and codes with a path, a file extension or
    // a space, none of which may name a locale.
    for (const char* code : {"", "xx", "../locales/en", "en.json", "e n"})
        EXPECT_FALSE(app::HasLocale(code)) << code;
    app::Locales locales;
    // Asking for an unknown language is no error; it yields an empty locale.
    EXPECT_TRUE(locales.For("xx").IsEmpty()) << "texts stay as the game writes them";
}

// CJK ideographs (U+4E00 to U+9FFF) begin with one of these UTF-8 lead bytes.
bool HasChinese(const std::string& text) {
    // "免" is U+514D, stored as E5 85 8D, so the second search finds it. Later bytes of a UTF-8
    // character lie between 80 and BF and cannot match by accident. Chinese punctuation such as
    // "。" begins with E3 or EF and is not counted.
    return text.find("\xE4") != std::string::npos || text.find("\xE5") != std::string::npos ||
           text.find("\xE6") != std::string::npos || text.find("\xE7") != std::string::npos ||
           text.find("\xE8") != std::string::npos || text.find("\xE9") != std::string::npos;
}

// Visits the whole tree, however deep. For an array items() gives the indexes as keys, so only an
// object's own "text" field is checked.
void ExpectTranslated(const nlohmann::json& node, const app::Locale& en, const std::string& file) {
    if (node.is_array() || node.is_object()) {
        for (const auto& [key, value] : node.items()) {
            if (key == "text" && value.is_string()) {
                std::string english = en.Translate(value.get<std::string>());
                EXPECT_FALSE(HasChinese(english)) << file << ": " << english;
            }
            ExpectTranslated(value, en, file);
        }
    }
}

// Every text the scenes and templates show has its English.
TEST(LocaleTest, EnglishCoversEveryTextOfTheScenes) {
    app::Locale en = English();
    // The scene and template folders lie beside the locales folder.
    std::filesystem::path root = app::LocalesFolder().parent_path();
    for (const char* folder : {"scenes", "LEVELS", "prefabs"}) {
        for (const auto& entry : std::filesystem::directory_iterator(root / folder)) {
            std::ifstream in(entry.path());
            // Each entry found directly in these folders is parsed, so they may hold nothing but
            // JSON files; a parse error throws and fails the test.
            ExpectTranslated(nlohmann::json::parse(in), en, entry.path().filename().string());
        }
    }
}

}  // namespace
