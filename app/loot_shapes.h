#pragma once

#include "app/draw_list.h"
#include "app/plane_shapes.h"

namespace app {

// Colours and stroke of one mesh, shared by the marks drawn on it.
struct ShapeLook {
    Rgba fill;
    Rgba edge;
    float edgeWidth;  // pixels
};

// The marks that tell the coin line's loot and hardware apart, each drawn over the plain
// shape of its mesh. Frames of a coin's face hold its unit disc around the origin; face frames
// of boxes put the face's corners at (±1, ±1); `Gem` and `Piggy` draw the whole shape in the
// object's unit square (±0.5).
void CoinFace(const PlanePainter& painter, const PlaneFrame& face, const ShapeLook& look);
void NoteFace(const PlanePainter& painter, const PlaneFrame& face, const ShapeLook& look);
void BarFace(const PlanePainter& painter, const PlaneFrame& face, const ShapeLook& look);
void PipeFace(const PlanePainter& painter, const PlaneFrame& face, const ShapeLook& look);
void Gem(const PlanePainter& painter, const PlaneFrame& frame, const ShapeLook& look);
void Piggy(const PlanePainter& painter, const PlaneFrame& frame, const ShapeLook& look);

}  // namespace app
