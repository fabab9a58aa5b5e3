// Checks a screenshot that `spindrel --screenshot` took of some state of the game against
// simple rules: a real picture (not blank), no picture drawn as a placeholder, every label
// inside its box and showing ink there, and what the state is taken for (a picture shown or
// turned, two things apart). The frame's draw list comes from replaying the same run here.
//
// usage: app_state_check SHOT.png [--shows NAME] [--turned NAME] [--apart NAME NAME]
//                        [--legible TEXT] ... -- SPINDREL-OPTIONS...
// NAME is a picture's name or a piece of a shown text; TEXT a whole text.

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/draw_list.h"
#include "app/font_set.h"
#include "app/offscreen_frame.h"
#include "app/options.h"
#include "app/picture_catalog.h"
#include "app/png_file.h"
#include "app/sdl_handles.h"
#include "engine/log.h"
#include "pixel_check.h"

namespace {

using app::PixelRect;

constexpr int kMinDistinctColors = 12;
constexpr double kMaxShareOfOneColor = 0.9;
constexpr float kSlackPixels = 2;         // of a text's width beyond its box
constexpr float kSlackLineShare = 0.25f;  // of a line's height, below its box
constexpr double kMinInkedShare = 0.8;    // of the labels
constexpr int kMinInkPixels = 8;
constexpr int kInkDistance = 60;   // summed over red, green and blue
constexpr int kMinContrast = 240;  // the same sum, between a text and what lies under it

struct Expectation {
    std::string kind;  // "--shows", "--turned", "--apart", "--legible"
    std::string first;
    std::string second;
};

using PixelCheck::Check;
using PixelCheck::Packed;

void CheckNotBlank(const app::RgbaImage& image, Check& check) {
    std::map<uint32_t, int> counts;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x)
            ++counts[Packed(image.At(x, y))];
    }
    int largest = 0;
    for (const auto& [color, count] : counts)
        largest = std::max(largest, count);
    double share = static_cast<double>(largest) / (static_cast<double>(image.width) * image.height);
    check.Expect(static_cast<int>(counts.size()) >= kMinDistinctColors,
                 "the picture has " + std::to_string(counts.size()) + " colours");
    check.Expect(share < kMaxShareOfOneColor, "no colour covers 90 % of the picture");
}

PixelRect Intersect(PixelRect a, PixelRect b) {
    float left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    float right = std::min(a.x + a.w, b.x + b.w), bottom = std::min(a.y + a.h, b.y + b.h);
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

bool Overlap(PixelRect a, PixelRect b) {
    PixelRect both = Intersect(a, b);
    return both.w > 0 && both.h > 0;
}

// A drawn text leaves pixels of its own colour in its box.
bool HasInk(const app::RgbaImage& image, PixelRect box, app::Rgba ink) {
    box = Intersect(box, {0, 0, static_cast<float>(image.width), static_cast<float>(image.height)});
    int near = 0;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.h); ++y) {
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.w); ++x) {
            const uint8_t* p = image.At(x, y);
            int distance = std::abs(p[0] - ink.r) + std::abs(p[1] - ink.g) + std::abs(p[2] - ink.b);
            near += distance <= kInkDistance ? 1 : 0;
        }
    }
    return near >= kMinInkPixels;
}

// The rows a text takes in its box: each line, wrapped at the box's width when it wraps.
struct TextFit {
    bool isFitting = true;
    float width = 0;
    float height = 0;
};

TextFit Fit(const app::TextCommand& text, app::FontSet& fonts) {
    TTF_Font* font = fonts.Get(static_cast<int>(std::lround(text.lineHeight)), text.isBold);
    if (!font) return {false, 0, 0};
    TextFit fit;
    int rows = 0;
    std::string_view rest = text.text;
    for (;;) {
        std::size_t end = rest.find('\n');
        std::string line(rest.substr(0, end));
        int w = 0, h = 0;
        TTF_SizeUTF8(font, line.c_str(), &w, &h);
        auto width = static_cast<float>(w);
        int lineRows = 1;
        if (text.isWrapping && width > text.box.w && text.box.w >= 1) {
            lineRows = static_cast<int>(std::ceil(width / text.box.w));
            width = text.box.w;
        }
        rows += lineRows;
        fit.width = std::max(fit.width, width);
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    fit.height = static_cast<float>(rows * TTF_FontLineSkip(font));
    fit.isFitting = fit.width <= text.box.w + kSlackPixels &&
                    fit.height <= text.box.h + kSlackLineShare * text.lineHeight;
    return fit;
}

// UI labels have a box; 3D texts on the board are placed around a point.
bool IsBoxed(const app::TextCommand& text) {
    return text.box.w > 0 && text.box.h > 0 && text.color.a > 0 && !text.text.empty();
}

bool Contains(PixelRect outer, PixelRect inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w &&
           outer.y + outer.h >= inner.y + inner.h;
}

// Whether a rectangle or picture drawn after command `index` lies over all of `box`: a shade
// or a panel of a pop-up.
bool IsCovered(const app::DrawList& frame, std::size_t index, PixelRect box) {
    for (std::size_t i = index + 1; i < frame.commands.size(); ++i) {
        const app::DrawShape& shape = frame.commands[i].shape;
        if (const auto* rect = std::get_if<app::RectCommand>(&shape)) {
            if (rect->fill.a > 0 && Contains(rect->rect, box)) return true;
        } else if (const auto* picture = std::get_if<app::PictureCommand>(&shape)) {
            if (Contains(picture->rect, box)) return true;
        }
    }
    return false;
}

void CheckLabels(const app::DrawList& frame, const app::RgbaImage& image, app::FontSet& fonts,
                 Check& check) {
    int labels = 0, inked = 0;
    const PixelRect screen{0, 0, static_cast<float>(image.width), static_cast<float>(image.height)};
    for (std::size_t i = 0; i < frame.commands.size(); ++i) {
        const app::DrawCommand& command = frame.commands[i];
        const auto* text = std::get_if<app::TextCommand>(&command.shape);
        if (!text || !IsBoxed(*text)) continue;
        PixelRect seen = Intersect(Intersect(text->box, command.clip), screen);
        if (seen.w <= 0 || seen.h <= 0) continue;  // kept out of sight
        TextFit fit = Fit(*text, fonts);
        if (!fit.isFitting) {
            check.Expect(false, "'" + text->text + "' (" + std::to_string(fit.width) + " x " +
                                    std::to_string(fit.height) + ") fits its box of " +
                                    std::to_string(text->box.w) + " x " +
                                    std::to_string(text->box.h));
        }
        if (text->color.a < 128 || IsCovered(frame, i, seen)) continue;
        ++labels;
        bool isInked = HasInk(image, seen, text->color);
        if (!isInked) std::printf("     no ink: '%s'\n", text->text.c_str());
        inked += isInked ? 1 : 0;
    }
    check.Expect(labels > 0 && inked >= kMinInkedShare * labels,
                 std::to_string(inked) + " of " + std::to_string(labels) + " labels show ink");
}

// Where a picture of that name or a text with that piece is drawn.
std::vector<PixelRect> Places(const app::DrawList& frame, const std::string& name) {
    std::vector<PixelRect> places;
    for (const app::DrawCommand& command : frame.commands) {
        if (const auto* picture = std::get_if<app::PictureCommand>(&command.shape)) {
            if (picture->name == name) places.push_back(Intersect(picture->rect, command.clip));
        } else if (const auto* text = std::get_if<app::TextCommand>(&command.shape)) {
            if (text->text.find(name) != std::string::npos) places.push_back(text->box);
        }
    }
    return places;
}

bool IsTurned(const app::DrawList& frame, const std::string& name) {
    return std::any_of(frame.commands.begin(), frame.commands.end(), [&name](const auto& command) {
        const auto* picture = std::get_if<app::PictureCommand>(&command.shape);
        return picture && picture->name == name &&
               std::abs(std::remainder(picture->angle, 360.0f)) > 1;
    });
}

int Distance(const uint8_t* p, app::Rgba c) {
    return std::abs(p[0] - c.r) + std::abs(p[1] - c.g) + std::abs(p[2] - c.b);
}

// The colour met most often where the text's lines lie, centred in its box: what its glyphs
// stand out from.
const uint8_t* GroundUnder(const app::RgbaImage& image, const app::TextCommand& text,
                           app::FontSet& fonts) {
    TextFit fit = Fit(text, fonts);
    PixelRect lines{text.box.x + (text.box.w - fit.width) / 2,
                    text.box.y + (text.box.h - fit.height) / 2, fit.width, fit.height};
    lines =
        Intersect(lines, {0, 0, static_cast<float>(image.width), static_cast<float>(image.height)});
    std::map<uint32_t, std::pair<int, const uint8_t*>> counts;
    for (int y = static_cast<int>(lines.y); y < static_cast<int>(lines.y + lines.h); ++y) {
        for (int x = static_cast<int>(lines.x); x < static_cast<int>(lines.x + lines.w); ++x) {
            auto& entry = counts[Packed(image.At(x, y))];
            ++entry.first;
            entry.second = image.At(x, y);
        }
    }
    if (counts.empty()) return nullptr;
    return std::max_element(
               counts.begin(), counts.end(),
               [](const auto& a, const auto& b) { return a.second.first < b.second.first; })
        ->second.second;
}

// Every text exactly `name` in sight is drawn in a colour far from what lies under it.
bool IsLegible(const app::DrawList& frame, const app::RgbaImage& image, app::FontSet& fonts,
               const std::string& name) {
    const PixelRect screen{0, 0, static_cast<float>(image.width), static_cast<float>(image.height)};
    int seen = 0;
    for (const app::DrawCommand& command : frame.commands) {
        const auto* text = std::get_if<app::TextCommand>(&command.shape);
        if (!text || text->text != name || !Overlap(text->box, screen)) continue;
        ++seen;
        const uint8_t* ground = GroundUnder(image, *text, fonts);
        if (!ground || Distance(ground, text->color) < kMinContrast) return false;
    }
    return seen > 0;
}

void CheckExpectation(const app::DrawList& frame, const app::RgbaImage& image, app::FontSet& fonts,
                      const Expectation& e, Check& check) {
    std::vector<PixelRect> first = Places(frame, e.first);
    if (e.kind == "--legible") {
        check.Expect(IsLegible(frame, image, fonts, e.first), "'" + e.first + "' is legible");
    } else if (e.kind == "--shows") {
        check.Expect(!first.empty(), "'" + e.first + "' is shown");
    } else if (e.kind == "--turned") {
        check.Expect(IsTurned(frame, e.first), "'" + e.first + "' is drawn turned");
    } else {
        std::vector<PixelRect> second = Places(frame, e.second);
        bool isApart = !first.empty() && !second.empty();
        for (PixelRect a : first) {
            for (PixelRect b : second)
                isApart = isApart && !Overlap(a, b);
        }
        check.Expect(isApart, "'" + e.first + "' and '" + e.second + "' are shown apart");
    }
}

void CheckPictures(const app::DrawList& frame, const app::PictureCatalog& catalog,
                   const std::vector<std::string>& errors, Check& check) {
    int missing = 0;
    for (const app::DrawCommand& command : frame.commands) {
        const auto* picture = std::get_if<app::PictureCommand>(&command.shape);
        if (picture && !catalog.Has(picture->name)) ++missing;
    }
    for (const std::string& error : errors) {
        if (error.find("has no file") != std::string::npos) {
            std::printf("     %s\n", error.c_str());
            ++missing;
        }
    }
    check.Expect(missing == 0, "no picture is drawn as a placeholder");
}

bool ReadArguments(int argc, char** argv, std::vector<Expectation>& expectations,
                   std::vector<std::string_view>& options) {
    int i = 2;
    for (; i < argc && std::string_view(argv[i]) != "--"; ++i) {
        std::string kind = argv[i];
        int values = kind == "--apart" ? 2 : 1;
        if ((kind != "--shows" && kind != "--turned" && kind != "--apart" && kind != "--legible") ||
            i + values >= argc) {
            return false;
        }
        expectations.push_back({kind, argv[i + 1], values == 2 ? argv[i + 2] : ""});
        i += values;
    }
    options = {"--screenshot", argv[1]};
    for (++i; i < argc; ++i)
        options.emplace_back(argv[i]);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<Expectation> expectations;
    std::vector<std::string_view> arguments;
    if (argc < 2 || !ReadArguments(argc, argv, expectations, arguments)) {
        std::fprintf(stderr,
                     "usage: %s SHOT.png [--shows N] [--turned N] [--apart N N] ... -- "
                     "SPINDREL-OPTIONS...\n",
                     argv[0]);
        return 2;
    }
    std::string error;
    std::optional<app::Options> options = app::ParseOptions(arguments, error);
    std::optional<app::RgbaImage> image = options ? app::ReadPng(argv[1], error) : std::nullopt;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    app::SdlSession sdl(0);
    std::unique_ptr<app::FontSet> fonts = image ? app::FontSet::Open(error) : nullptr;
    if (!fonts) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::vector<std::string> errors;
    engine::LogSink previous =
        engine::SetLogSink([&errors](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
        });
    app::PictureCatalog catalog = app::PictureCatalog::FromFolder(app::PicturesFolder());
    std::optional<app::DrawList> frame = app::OffscreenFrame(*options, catalog, error);
    engine::SetLogSink(previous);
    if (!frame) {
        std::fprintf(stderr, "the run does not replay: %s\n", error.c_str());
        return 1;
    }
    Check check;
    check.Expect(image->width == frame->size.width && image->height == frame->size.height,
                 "the picture is the frame's size");
    if (check.failures > 0) return 1;
    CheckNotBlank(*image, check);
    CheckPictures(*frame, catalog, errors, check);
    CheckLabels(*frame, *image, *fonts, check);
    for (const Expectation& e : expectations)
        CheckExpectation(*frame, *image, *fonts, e, check);
    return check.failures == 0 ? 0 : 1;
}
