#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/math.h"

namespace host {

// Where a pointer command aims, as written in a script (or chosen by the bot). Resolved to a
// screen point only when the command runs, since objects come and go.
struct Target {
    enum class Kind { Ui, Slot, Place, Obj, Px };

    Kind kind = Kind::Px;
    std::string name;    // ui: field or class name; obj: path
    int index = 0;       // slot:, place:
    engine::Vec2 pixel;  // px: screen pixels from the top left

    static Target Ui(std::string name) { return {Kind::Ui, std::move(name), 0, {}}; }
    static Target Slot(int index) { return {Kind::Slot, {}, index, {}}; }
    static Target Place(int index) { return {Kind::Place, {}, index, {}}; }
    static Target Obj(std::string path) { return {Kind::Obj, std::move(path), 0, {}}; }
    static Target Px(engine::Vec2 pixel) { return {Kind::Px, {}, 0, pixel}; }
};

// The simulated phone screen, in pixels.
inline constexpr float kScreenWidth = 540;
inline constexpr float kScreenHeight = 960;

// Reads ui:NAME, slot:N, place:N, obj:PATH or px:X,Y (X in 0..540, Y in 0..960 from the top).
// Null, with `error` set, for anything else.
std::optional<Target> ParseTarget(std::string_view text, std::string& error);

// The target as a script would write it, for messages.
std::string TargetText(const Target& target);

}  // namespace host
