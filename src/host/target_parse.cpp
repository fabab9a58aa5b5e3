/*
 * Reads the text form of a target and writes it back. ParseTarget picks a reader by the prefix and
 * hands it what follows; the reader gives only the reason for a fault, and ParseTarget puts the
 * target's text in front. Nothing is looked up in the game here, so a name that matches no object
 * still parses and fails only when the target is resolved.
 */
#include "host/target.h"

#include <array>
#include <cstdio>

#include "host/number_text.h"

namespace host {
namespace {

using Reader = std::optional<Target> (*)(std::string_view value, std::string& error);

std::optional<Target> ReadName(std::string_view value, std::string& error, Target::Kind kind) {
    if (value.empty()) {
        error = "needs a name after the colon";
        return std::nullopt;
    }
    Target target;
    target.kind = kind;
    target.name = std::string(value);
    return target;
}

std::optional<Target> ReadIndex(std::string_view value, std::string& error, Target::Kind kind) {
    std::optional<int64_t> index = ReadInteger(value);
    // The range is checked on the 64-bit value, before it is narrowed to int; 100000 itself
    // passes.
    if (!index || *index < 0 || *index > 100000) {
        error = "needs a slot number 0, 1, 2 ... after the colon";
        return std::nullopt;
    }
    Target target;
    target.kind = kind;
    target.index = static_cast<int>(*index);
    return target;
}

std::optional<Target> ReadPixel(std::string_view value, std::string& error) {
    auto comma = value.find(',');
    // Without a comma the whole value is read as X and Y stays empty, so px:100 is told that it
    // needs two numbers.
    std::optional<double> x = ReadNumber(value.substr(0, comma));
    std::optional<double> y =
        comma == std::string_view::npos ? std::nullopt : ReadNumber(value.substr(comma + 1));
    if (!x || !y) {
        error = "needs two numbers X,Y after the colon";
        return std::nullopt;
    }
    // The edges belong to the screen: 0,0 and 540,960 both pass.
    if (*x < 0 || *x > kScreenWidth || *y < 0 || *y > kScreenHeight) {
        error = "lies outside the 540 x 960 screen";
        return std::nullopt;
    }
    return Target::Px({static_cast<float>(*x), static_cast<float>(*y)});
}

struct Prefix {
    std::string_view text;
    Reader read;
};

// No prefix is the start of another, so the order of the rows does not matter. The lambdas fix the
// kind for the two readers that serve two kinds each.
constexpr std::array<Prefix, 5> kPrefixes = {{
    {"ui:", [](std::string_view v, std::string& e) { return ReadName(v, e, Target::Kind::Ui); }},
    {"slot:",
     [](std::string_view v, std::string& e) { return ReadIndex(v, e, Target::Kind::Slot); }},
    {"place:",
     [](std::string_view v, std::string& e) { return ReadIndex(v, e, Target::Kind::Place); }},
    {"obj:", [](std::string_view v, std::string& e) { return ReadName(v, e, Target::Kind::Obj); }},
    {"px:", ReadPixel},
}};

std::string PixelText(engine::Vec2 pixel) {
    char text[64];
    // Whole numbers come out without decimals: 270 and 480.5 give px:270,480.5.
    std::snprintf(text, sizeof text, "px:%g,%g", pixel.x, pixel.y);
    return text;
}

}  // namespace

std::optional<Target> ParseTarget(std::string_view text, std::string& error) {
    for (const Prefix& prefix : kPrefixes) {
        // The first prefix that fits decides; when its reader fails, no other is tried.
        if (!text.starts_with(prefix.text)) continue;
        std::string why;
        std::optional<Target> target = prefix.read(text.substr(prefix.text.size()), why);
        // For slot:x the message reads: target 'slot:x' needs a slot number 0, 1, 2 ... after the
        // colon.
        if (!target) error = "target '" + std::string(text) + "' " + why;
        return target;
    }
    error =
        "target '" + std::string(text) + "' is none of ui:NAME, slot:N, place:N, obj:PATH, px:X,Y";
    return std::nullopt;
}

std::string TargetText(const Target& target) {
    switch (target.kind) {
        case Target::Kind::Ui:
            return "ui:" + target.name;
        case Target::Kind::Slot:
            return "slot:" + std::to_string(target.index);
        case Target::Kind::Place:
            return "place:" + std::to_string(target.index);
        case Target::Kind::Obj:
            return "obj:" + target.name;
        case Target::Kind::Px:
            return PixelText(target.pixel);
    }
    return {};
}

}  // namespace host
