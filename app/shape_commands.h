#pragma once

#include "app/depth_queue.h"
#include "app/scene_view.h"

namespace engine {
class ParticleEffect;
class RectangleShape;
class RingShape;
class TextMesh;
}  // namespace engine

namespace app {

// Each queues what one scene descriptor shows, at the depth of its object.
void AddRing(const SceneView& view, const engine::RingShape& ring, DepthQueue& queue);
void AddRectangle(const SceneView& view, const engine::RectangleShape& shape, DepthQueue& queue);
// Upright, centred on the object, whatever its rotation.
void AddText(const SceneView& view, const engine::TextMesh& text, DepthQueue& queue);
// While it plays: a ring of dots that swells and fades with game time, the same every run.
void AddParticles(const SceneView& view, const engine::ParticleEffect& effect, double gameTime,
                  DepthQueue& queue);

}  // namespace app
