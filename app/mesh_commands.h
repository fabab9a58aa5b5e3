#pragma once

#include <string_view>

#include "app/depth_queue.h"
#include "app/scene_view.h"
#include "engine/visual/mesh_renderer.h"

namespace app {

// The shape a renderer draws: its MeshFilter's when it has one, else its own mesh kind.
std::string_view MeshShapeOf(const engine::MeshRenderer& renderer);

// Queues the renderer's mesh as the camera sees it: "gear*" as a toothed wheel, "cube*" and
// "box*" as a shaded box, "cylinder*", "disc*" and "coin*" as a disc, "sphere*" as a ball,
// "belt*" as a box with stripes that move with the _BaseMap offset, anything else as a flat
// quad. Wheels and discs lie in the object's local xz plane, radius 0.5; boxes and quads span
// -0.5..0.5.
void AddMesh(const SceneView& view, const engine::MeshRenderer& renderer, DepthQueue& queue);

}  // namespace app
