/*
 * Checks that the pictures the game names exist and can be drawn. One test gathers names from the
 * scene and template files, adds the names listed in code, and looks each up in the picture
 * catalog. Another goes the other way and rasterises the SVG files in the picture folder, whether
 * or not anything names them. The last one checks how the catalog reports a missing picture, by
 * swapping the log sink for one that collects errors.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/front_end_pictures.h"
#include "app/picture_catalog.h"
#include "app/sdl_handles.h"
#include "engine/assets/template.h"
#include "engine/log.h"

namespace {

namespace fs = std::filesystem;

// Pictures that the coin line, the leaderboard and the settings panel are drawn with.
constexpr std::string_view kComingPictures[] = {"coin0",
                                                "coin1",
                                                "coin2",
                                                "banknote3",
                                                "banknote4",
                                                "banknote5",
                                                "goldbar6",
                                                "gem7",
                                                "gem8",
                                                "gem9",
                                                "piggy",
                                                "truck",
                                                "pipe",
                                                "belt",
                                                "multiplierBox",
                                                "lock",
                                                "autoClicker",
                                                "offline",
                                                "settings",
                                                "leaderboard",
                                                "panelFrame",
                                                "rowBackground",
                                                "rowBackgroundPlayer",
                                                "soundOn",
                                                "soundOff",
                                                "vibrationOn",
                                                "vibrationOff"};

bool IsPictureKey(const std::string& key) {
    // The endings are case-sensitive: "lockedIcon", "coinIcons" and a bare "icons" match, a bare
    // "icon" does not. A picture field with another kind of name has to be added here, or its
    // pictures go unchecked.
    return key == "sprite" || key.ends_with("Icon") || key.ends_with("Icons") ||
           key.ends_with("icons");
}

// A picture field holds a name; a field of the same family that holds an object path
// ("Canvas/HUD/GearButton/Icon") refers to the image, not to a picture.
void AddName(const nlohmann::json& value, std::set<std::string>& out) {
    // Picture fields may also hold arrays, objects or null; those are passed over here.
    if (!value.is_string()) return;
    const auto& text = value.get_ref<const std::string&>();
    if (!text.empty() && text.find('/') == std::string::npos) out.insert(text);
}

// Gathers the strings under picture keys at any depth. It only adds to the set, so the caller
// decides when to start with an empty one.
void CollectNames(const nlohmann::json& node, std::set<std::string>& out) {
    if (node.is_array()) {
        for (const auto& item : node)
            CollectNames(item, out);
        return;
    }
    if (!node.is_object()) return;
    for (const auto& [key, value] : node.items()) {
        if (IsPictureKey(key)) {
            AddName(value, out);
            // The names in a list are taken here, while the key is still known. The recursive call
            // below sees them as bare strings and ignores them.
            if (value.is_array()) {
                for (const auto& item : value)
                    AddName(item, out);
            }
        }
        // Runs for picture fields too, since their value may be an object with picture fields
        // inside it.
        CollectNames(value, out);
    }
}

// A field such as "lockedIcon" may name an object of its own file ("LockedIcon") rather than
// a picture.
void CollectObjectNames(const nlohmann::json& node, std::set<std::string>& out) {
    if (node.is_array()) {
        for (const auto& item : node)
            CollectObjectNames(item, out);
        return;
    }
    if (!node.is_object()) return;
    // Takes the "name" of any JSON object, whatever that object describes.
    if (auto name = node.find("name"); name != node.end() && name->is_string()) out.insert(*name);
    for (const auto& [key, value] : node.items())
        CollectObjectNames(value, out);
}

// Every picture name the scenes, the level templates and the object templates use.
std::set<std::string> NamesInAssets() {
    std::set<std::string> names;
    fs::path root = engine::TemplateLibrary::AssetRoot();
    for (const char* folder : {"scenes", "LEVELS", "prefabs"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            const nlohmann::json file = nlohmann::json::parse(in);
            // Both sets start anew for each file, so an object's name hides a picture name only
            // within its own file. The same name used as a picture in another file is still
            // checked.
            std::set<std::string> fileNames;
            CollectNames(file, fileNames);
            std::set<std::string> objects;
            CollectObjectNames(file, objects);
            for (const std::string& name : fileNames) {
                // The match is exact: a field "lockedIcon": "LockedIcon" is dropped when the file
                // also has an object named "LockedIcon".
                if (!objects.contains(name)) names.insert(name);
            }
        }
    }
    return names;
}

TEST(PictureFilesTest, EveryPictureNameHasAFile) {
    app::PictureCatalog catalog = app::PictureCatalog::FromFolder(app::PicturesFolder());
    std::set<std::string> names = NamesInAssets();
    // Without this a walk that found nothing, say after a change of key names, would let the test
    // pass with little to check.
    EXPECT_TRUE(names.contains("gear30") && names.contains("hand") && names.contains("coinIcon"))
        << "the walk finds the names the scenes and templates use";
    // These names appear in code rather than in the asset files, so the walk cannot find them. The
    // set drops duplicates.
    for (std::string_view name : app::kFrontEndPictures)
        names.emplace(name);
    for (std::string_view name : kComingPictures)
        names.emplace(name);
    for (const std::string& name : names)
        EXPECT_TRUE(catalog.Has(name)) << "no picture file for '" << name << "'";
}

// Each file draws something at a small and a large size: nothing SDL_image cannot read, no
// empty picture.
TEST(PictureFilesTest, EveryFileRasterisesToVisiblePixels) {
    app::SdlSession sdl(0);
    ASSERT_TRUE(sdl.isReady()) << SDL_GetError();
    int files = 0;
    for (const auto& entry : fs::directory_iterator(app::PicturesFolder())) {
        if (entry.path().extension() != ".svg") continue;
        ++files;
        for (int side : {24, 192}) {
            SDL_RWops* source = SDL_RWFromFile(entry.path().string().c_str(), "rb");
            app::SurfaceHandle raw(IMG_LoadSizedSVG_RW(source, side, side));
            // The SVG loader leaves the stream open, so it is closed here, ahead of the check
            // below that may leave the test.
            SDL_RWclose(source);
            ASSERT_TRUE(raw) << entry.path() << ": " << IMG_GetError();
            // Scaling keeps the proportions, so only the longer side reaches the size asked for: a
            // picture twice as wide as high comes out as 24 x 12.
            EXPECT_EQ(std::max(raw->w, raw->h), side) << entry.path();
            // RGBA32 puts the bytes in the order red, green, blue, alpha on any machine, so alpha
            // is found at offset 3 below.
            app::SurfaceHandle surface(
                SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
            const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
            int opaque = 0;
            for (int y = 0; y < surface->h; ++y) {
                // Rows are stepped by pitch, not by width * 4, because a surface may pad its rows.
                // A pixel counts once it is more than about half opaque.
                for (int x = 0; x < surface->w; ++x)
                    opaque += pixels[y * surface->pitch + x * 4 + 3] > 128 ? 1 : 0;
            }
            // More than an eighth of the surface has to be visible: over 72 of the 576 pixels at
            // 24 x 24, over 4608 at 192 x 192.
            EXPECT_GT(opaque, surface->w * surface->h / 8) << entry.path() << " at " << side;
        }
    }
    // Keeps the test from passing on an empty folder or one whose files have another extension.
    EXPECT_GT(files, 50);
}

TEST(PictureFilesTest, AMissingPictureIsReportedOnceAsAnError) {
    std::vector<std::string> errors;
    // The new sink holds a reference to the local errors, so the previous one has to be put back
    // before this test returns. That is why no fatal check stands between the two calls.
    engine::LogSink previous =
        engine::SetLogSink([&errors](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
        });
    app::PictureCatalog catalog;
    catalog.ReportMissing("nowhere");
    catalog.ReportMissing("nowhere");
    catalog.ReportMissing("elsewhere");
    engine::SetLogSink(previous);
    // Three reports about two names leave two errors. The check is fatal because errors[0] is read
    // next.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("'nowhere'"), std::string::npos);
}

}  // namespace
