/*
 * Turns the drawable UI items of a world into draw commands. AddUI works out the caret's state
 * once, then sends each visible item to AddImage or AddLabel, which convert its rectangles from
 * y-up to y-down pixels and append commands with a clip. The output keeps the order in which
 * ForEachDrawable visits the items.
 */
#include "app/ui_commands.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/draw_color.h"
#include "app/picture_catalog.h"
#include "engine/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_draw.h"
#include "engine/world.h"

namespace app {
namespace {

// A control that cannot be pressed now looks greyed and half faded.
constexpr float kDimShade = 0.78f;
constexpr float kDimAlpha = 0.5f;
constexpr float kPictureNameHeight = 12;  // canvas units
constexpr float kPictureNameAlpha = 0.55f;
constexpr double kCaretPeriod = 1.0;  // seconds of real time
constexpr std::string_view kZeroWidthSpace = "\xE2\x80\x8B";

// Lives for one AddUI call; it holds references to the caller's catalog and output list.
struct UIContext {
    ScreenSize screen;
    const PictureCatalog& pictures;
    const engine::Label* caretLabel;  // the text of the field being edited
    bool isCaretShown;
    std::vector<DrawCommand>& out;
};

Rgba ImageColor(const engine::UIDrawItem& item) {
    Rgba color = ToRgba(item.image->color);
    // The item's alpha replaces the alpha of the image's own colour.
    color.a = ToByte(item.alpha);
    if (!item.isDimmed) return color;
    color = Shade(color, kDimShade);
    color.a = ToByte(item.alpha * kDimAlpha);
    return color;
}

// The turn of the element's x axis in the screen's plane; the engine turns counter-clockwise
// with y up, the screen clockwise with y down.
float ScreenAngle(const engine::GameObject& object) {
    engine::Vec3 right = object.transform().right();
    // An x axis that points straight into or out of the screen has no direction in its plane.
    if (std::abs(right.x) + std::abs(right.y) < 1e-6f) return 0;
    // An axis turned to point up, (0, 1), gives -90.
    return -std::atan2(right.y, right.x) * 180 / engine::kPi;
}

PixelRect FilledPart(PixelRect rect, float fillAmount) {
    // The left edge stays: 0.25 of a box 200 wide leaves 50.
    rect.w *= engine::Clamp(fillAmount, 0, 1);
    return rect;
}

void AddPictureName(const UIContext& ui, const engine::UIDrawItem& item, PixelRect rect,
                    Rgba under) {
    Rgba ink = Luminance(under) > 0.5f ? Rgba{0, 0, 0, 255} : Rgba{255, 255, 255, 255};
    // Follows the box's alpha, so that the name fades with it: an opaque box gives 0.55, a half
    // transparent one about 0.28.
    ink.a = ToByte(static_cast<float>(under.a) / 255 * kPictureNameAlpha);
    float height = std::min(kPictureNameHeight * item.scale.y, rect.h);
    // Cut to the element too, so a long name does not run over its neighbours.
    PixelRect clip = ToPixels(engine::Intersect(item.clip, item.rect), ui.screen);
    TextCommand name{item.image->sprite, rect, engine::TextAlignment::TopLeft, height, ink};
    ui.out.push_back({std::move(name), clip});
}

void AddImage(const UIContext& ui, const engine::UIDrawItem& item) {
    const engine::Image& image = *item.image;
    PixelRect rect = ToPixels(item.rect, ui.screen);
    PixelRect clip = ToPixels(item.clip, ui.screen);
    Rgba color = ImageColor(item);
    // Without a usable picture a plain box stands in; only a named but absent sprite is reported
    // and labelled.
    if (image.sprite.empty() || !ui.pictures.Has(image.sprite)) {
        ui.out.push_back({RectCommand{FilledPart(rect, image.fillAmount), color, {}, 0}, clip});
        if (!image.sprite.empty()) {
            ui.pictures.ReportMissing(image.sprite);
            AddPictureName(ui, item, rect, color);
        }
        return;
    }
    ui.out.push_back({PictureCommand{image.sprite, rect, color, image.fillAmount,
                                     image.isPreservingAspect, ScreenAngle(*item.object)},
                      clip});
}

std::string ShownText(const UIContext& ui, const engine::Label& label) {
    std::string text = label.text;
    for (std::size_t at; (at = text.find(kZeroWidthSpace)) != std::string::npos;)
        text.erase(at, kZeroWidthSpace.size());
    // Added after the removal, so an empty field being edited still has text to draw while its
    // caret shows.
    if (&label == ui.caretLabel && ui.isCaretShown) text += '|';
    return text;
}

void AddLabel(const UIContext& ui, const engine::UIDrawItem& item) {
    const engine::Label& label = *item.label;
    std::string text = ShownText(ui, label);
    if (text.empty()) return;
    Rgba color = ToRgba(label.color);
    color.a = ToByte(item.alpha);
    TextCommand command{std::move(text),
                        ToPixels(item.rect, ui.screen),
                        label.alignment,
                        label.fontSize * item.scale.y,
                        color,
                        label.isBold,
                        true};
    ui.out.push_back({std::move(command), ToPixels(item.clip, ui.screen)});
}

const engine::Label* CaretLabel(engine::World& world) {
    engine::InputField* field = world.ui().focusedField();
    return field ? field->textComponent.Get() : nullptr;
}

}  // namespace

PixelRect ToPixels(engine::UIRect rect, ScreenSize screen) {
    // The top edge, y + h, becomes the new y: on a screen 600 high, y 100 and h 50 give 450.
    return {rect.x, static_cast<float>(screen.height) - (rect.y + rect.h), rect.w, rect.h};
}

void AddUI(engine::World& world, ScreenSize screen, const PictureCatalog& pictures,
           std::vector<DrawCommand>& out) {
    // The caret shows in the first half of each period: 3.2 s leaves 0.2, shown; 3.7 s leaves 0.7,
    // hidden.
    double blink = std::fmod(world.time().realtimeSinceStartup, kCaretPeriod);
    UIContext ui{screen, pictures, CaretLabel(world), blink < kCaretPeriod / 2, out};
    engine::ForEachDrawable(world, [&ui](const engine::UIDrawItem& item) {
        if (item.alpha <= 0) return;
        if (item.image) {
            AddImage(ui, item);
        } else {
            AddLabel(ui, item);
        }
    });
}

}  // namespace app
