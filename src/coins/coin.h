#pragma once

#include <cstdint>

#include "engine/component.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace Spindrel {

// One piece of visible loot (a coin, a banknote, a gold bar or a gem) thrown out by the coin
// line; it pays nothing. It lives in the pool named by its kind, or by its kind and "lv2" when
// it rides a path.
//
// Template values: "moneyIndex".
class Coin : public engine::ComponentOf<Coin> {
public:
    int32_t moneyIndex = 0;  // the kind, and the name of its pool
    bool isInGame = false;   // out of the pool and live

    void Load(const engine::TemplateReader& values) override;

    // Launches a coin that a spawner has just taken from its pool and placed at the spout.
    void AddedGame();
    // Launches a second-board coin onto the path `splineComputer` from `startPos` (a fraction
    // of the path); `pipeAnim` is the pipe that will throw it at the path's end.
    void AddedGameSpline(engine::GameObject* splineComputer, float startPos,
                         engine::Animator* pipeAnim);
};

}  // namespace Spindrel
