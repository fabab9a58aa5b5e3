#pragma once

#include <vector>

#include "app/draw_list.h"

namespace app {

// The scene's commands, each at the depth of what it draws, handed out farthest first so that
// nearer things paint over farther ones; equal depths keep the order they were added in.
class DepthQueue {
public:
    void Add(float depth, DrawShape shape);
    void MoveInto(std::vector<DrawCommand>& out, PixelRect clip);

private:
    struct Entry {
        float depth;
        DrawShape shape;
    };
    std::vector<Entry> entries_;
};

}  // namespace app
