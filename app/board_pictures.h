#pragma once

#include "app/depth_queue.h"
#include "app/scene_view.h"

namespace engine {
class Image;
}

namespace app {

class PictureCatalog;

// Queues an image placed on a board object (not under a canvas): its picture over the object's
// local x-y square of one unit, scaled and turned with the object, at the object's depth. A
// picture without a file shows as a square of its colour and is reported once.
void AddBoardPicture(const SceneView& view, const engine::Image& image,
                     const PictureCatalog& pictures, DepthQueue& queue);

// Whether an image belongs to the board rather than to a canvas.
bool IsOnBoard(const engine::Image& image);

}  // namespace app
