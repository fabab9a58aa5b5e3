#pragma once

#include "engine/math.h"

namespace engine {

// The one pointer (mouse or first touch), in screen pixels with the origin at the bottom left.
// Programs feed pointer events between frames; each frame starts by taking them in, so a press
// and a release fed before the same frame both show in it.
class InputState {
public:
    void PointerDown(Vec2 position);
    void PointerMove(Vec2 position);
    void PointerUp(Vec2 position);
    // A turn of the mouse wheel, in notches; positive turns it away from the player (up).
    void Scroll(float notches);

    // Called by the world at the start of every frame.
    void BeginFrame();

    bool wentDown() const { return wentDown_; }
    bool wentUp() const { return wentUp_; }
    bool isDown() const { return isDown_; }
    Vec2 position() const { return position_; }
    float scrollDelta() const { return scrollDelta_; }  // notches turned since the last frame

    int screenWidth = 540;
    int screenHeight = 960;

private:
    Vec2 position_;
    Vec2 pendingPosition_;
    bool isDown_ = false;
    bool pendingDown_ = false;
    bool pendingWentDown_ = false;
    bool pendingWentUp_ = false;
    bool wentDown_ = false;
    bool wentUp_ = false;
    float pendingScroll_ = 0;
    float scrollDelta_ = 0;
};

// Static reads of the current world's pointer, as game code expects them.
struct Input {
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    static bool GetMouseButton(int button = 0);
    static Vec3 mousePosition();
};

struct Screen {
    static int width();
    static int height();
};

}  // namespace engine
