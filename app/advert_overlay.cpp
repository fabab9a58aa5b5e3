/*
 * Draws a simulated advert as a stack of draw commands and tells which button a press hits. Both
 * public functions place the button from the same layout rectangle through Placed and read its
 * meaning from isWatched, so label and press agree for the same showing and screen. Commands are
 * appended back to front, because later ones cover earlier ones.
 */
#include "app/advert_overlay.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace app {
namespace {

// The layout is drawn for a 540 x 960 screen and scaled to the actual one.
constexpr float kLayoutHeight = 960;
constexpr PixelRect kButton{390, 36, 126, 54};
constexpr PixelRect kPanel{50, 250, 440, 330};
constexpr engine::Vec2 kRingCenter{270, 730};
constexpr float kRingOuter = 62, kRingInner = 52;
constexpr Rgba kBackdrop{10, 12, 18, 242};
constexpr Rgba kPanelColor{46, 58, 89, 255};
constexpr Rgba kRingTrack{60, 66, 80, 255};
constexpr Rgba kRingColor{255, 210, 63, 255};
constexpr Rgba kButtonColor{230, 232, 238, 255};
constexpr Rgba kInk{255, 255, 255, 255};
constexpr Rgba kButtonInk{20, 22, 28, 255};

// Height alone sets the scale: 1080 x 1920 and 1200 x 1920 both give 2, and Shift deals with the
// difference in width.
float ScaleOf(ScreenSize screen) {
    return static_cast<float>(screen.height) / kLayoutHeight;
}

PixelRect Scaled(PixelRect r, float s) {
    return {r.x * s, r.y * s, r.w * s, r.h * s};
}

PixelRect WholeScreen(ScreenSize screen) {
    return {0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

// Centred horizontally on a screen that may be wider or narrower than the layout.
float Shift(ScreenSize screen, float s) {
    // At 1200 x 1920 the scale is 2 and this gives (1200 - 1080) / 2 = 60 pixels. A narrower
    // screen gives a negative shift, which cuts both sides equally.
    return (static_cast<float>(screen.width) - 540 * s) / 2;
}

PixelRect Placed(PixelRect layout, ScreenSize screen) {
    float s = ScaleOf(screen);
    PixelRect r = Scaled(layout, s);
    r.x += Shift(screen, s);
    return r;
}

std::string SecondsText(float remaining) {
    // Rounds up, so 4.2 reads 5 and 0 appears only when isWatched turns true.
    return std::to_string(static_cast<int>(std::ceil(std::max(remaining, 0.0f))));
}

}  // namespace

void AddAdvertOverlay(const AdvertShowing& advert, ScreenSize screen,
                      std::vector<DrawCommand>& out) {
    float s = ScaleOf(screen);
    PixelRect all = WholeScreen(screen);
    auto add = [&out, all](DrawShape shape) { out.push_back({std::move(shape), all}); };
    add(RectCommand{all, kBackdrop, {}, 0});
    PixelRect panel = Placed(kPanel, screen);
    add(RectCommand{panel, kPanelColor, {}, 0});
    add(TextCommand{"广告", panel, engine::TextAlignment::Center, 48 * s, kInk, true, true});

    engine::Vec2 center{kRingCenter.x * s + Shift(screen, s), kRingCenter.y * s};
    // A length of 0 would divide by zero, so it counts as nothing left; 3 of 5 seconds give 0.6.
    float share = advert.length > 0 ? std::clamp(advert.remaining / advert.length, 0.0f, 1.0f) : 0;
    float top = engine::kPi / 2;
    add(RingCommand{center, kRingInner * s, kRingOuter * s, 0, 2 * engine::kPi, kRingTrack});
    if (share > 0) {
        // Starts at the top and runs counter-clockwise: a share of 0.25 covers the upper left
        // quarter.
        add(RingCommand{center, kRingInner * s, kRingOuter * s, top, top + 2 * engine::kPi * share,
                        kRingColor});
    }
    add(TextCommand{SecondsText(advert.remaining),
                    {center.x, center.y, 0, 0},
                    engine::TextAlignment::Center,
                    44 * s,
                    kInk,
                    true,
                    false});

    PixelRect button = Placed(kButton, screen);
    add(RectCommand{button, kButtonColor, {}, 0});
    add(TextCommand{advert.isWatched() ? "关闭" : "跳过", button, engine::TextAlignment::Center,
                    30 * s, kButtonInk, true, false});
}

AdvertButton AdvertButtonAt(const AdvertShowing& advert, engine::Vec2 pixel, ScreenSize screen) {
    PixelRect button = Placed(kButton, screen);
    // Right and bottom edges lie outside: at 540 x 960 the button takes x from 390 up to, but not
    // including, 516.
    bool isOn = pixel.x >= button.x && pixel.x < button.x + button.w && pixel.y >= button.y &&
                pixel.y < button.y + button.h;
    if (!isOn) return AdvertButton::None;
    return advert.isWatched() ? AdvertButton::Close : AdvertButton::Skip;
}

}  // namespace app
