/*
 * Turns an image that hangs on a board object into one command in the depth queue: a turned
 * picture, or a plain rectangle when the catalog lacks its file. The size on screen comes from
 * projecting the middle and two edge points.
 */
#include "app/board_pictures.h"

#include <cmath>

#include "app/draw_color.h"
#include "app/picture_catalog.h"
#include "app/plane_shapes.h"
#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace app {
namespace {

float Length(engine::Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

}  // namespace

bool IsOnBoard(const engine::Image& image) {
    return image.gameObject().GetComponentInParent<engine::Canvas>() == nullptr;
}

void AddBoardPicture(const SceneView& view, const engine::Image& image,
                     const PictureCatalog& pictures, DepthQueue& queue) {
    if (image.sprite.empty()) return;
    Projected at = view.Project(image.transform().position());
    if (!view.IsInView(at.depth)) return;
    PlaneFrame frame = FrameOf(image.transform(), LocalPlane::XY);
    // Each vector reaches from the middle to an edge, hence the doubling below: 30 pixels to the
    // right edge make a width of 60.
    engine::Vec2 right = view.Project(frame.At({0.5f, 0})).point - at.point;
    engine::Vec2 up = view.Project(frame.At({0, 0.5f})).point - at.point;
    float width = 2 * Length(right), height = 2 * Length(up);
    PixelRect rect{at.point.x - width / 2, at.point.y - height / 2, width, height};
    Rgba tint = ToRgba(image.color);
    if (!pictures.Has(image.sprite)) {
        pictures.ReportMissing(image.sprite);
        queue.Add(at.depth, RectCommand{rect, tint, {}, 0});
        return;
    }
    // A right vector of (0, 10) points down the screen and gives 90 degrees.
    float angle = std::atan2(right.y, right.x) * 180 / engine::kPi;  // y down: clockwise
    queue.Add(at.depth, PictureCommand{image.sprite, rect, tint, image.fillAmount,
                                       image.isPreservingAspect, angle});
}

}  // namespace app
