#pragma once

#include <vector>

#include "app/draw_list.h"

namespace app {

// What a simulated advert on screen shows: seconds still to watch out of its length.
struct AdvertShowing {
    float remaining = 0;
    float length = 0;

    bool isWatched() const { return remaining <= 0; }
};

// The button a press lands on: skipping ends the advert unwatched, closing ends it watched.
enum class AdvertButton { None, Skip, Close };

// The full-screen overlay above everything else: backdrop, countdown ring and seconds, and a
// button that reads "Skip" until the advert is watched and "Close" from then on.
void AddAdvertOverlay(const AdvertShowing& advert, ScreenSize screen,
                      std::vector<DrawCommand>& out);

// `pixel` is in draw-list pixels (top-left origin).
AdvertButton AdvertButtonAt(const AdvertShowing& advert, engine::Vec2 pixel, ScreenSize screen);

}  // namespace app
