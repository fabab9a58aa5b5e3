#pragma once

#include <cstdint>

#include "engine/assets/template_reader.h"
#include "engine/math.h"

namespace engine {
class GameObject;
class RectangleShape;
class TextMesh;
}  // namespace engine

namespace Spindrel {

// What the locked and the expand areas share: the price label, the outline tint, the shortage
// animation and the burst of an opening.

// Writes `price` on the label as areas show prices (1 500 as "1K").
void ShowPriceLabel(engine::TextMesh* label, int64_t price);
// Sets the outline's colour; unchanged colours are not written again.
void TintOutline(engine::RectangleShape* outline, engine::Color color);
// Whether the wallet holds at least `cost`.
bool IsAffordable(int64_t cost);
// The "not enough money" label shows at its holder's centre, floats up and hides again; a new
// call restarts it from the centre.
void PlayShortage(engine::GameObject* label);
// A copy of the particle template at `position`, turned as the template is, from the scene's
// pool of the template's name; it goes back to the pool once it has played.
void SpawnUnlockParticle(const engine::TemplateRef& particle, engine::Vec3 position);
// Destroys the object that holds an area's visuals: the area's parent, else the area itself.
void DestroyAreaRoot(engine::GameObject& area);

}  // namespace Spindrel
