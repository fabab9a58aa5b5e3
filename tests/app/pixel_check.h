#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// What the screenshot checkers share: a tally that prints each rule's verdict, and a pixel's
// RGBA bytes as one number.
namespace PixelCheck {

struct Check {
    int failures = 0;

    void Expect(bool isGood, const std::string& what) {
        std::printf("%s %s\n", isGood ? "ok  " : "FAIL", what.c_str());
        if (!isGood) ++failures;
    }
};

inline uint32_t Packed(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

}  // namespace PixelCheck
