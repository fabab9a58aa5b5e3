#pragma once

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class Animator;
}

namespace Spindrel {

class MultiplierParent;

// The striker beside a multiplier line. Each time a turning gear of the board being played
// strikes it, it bounces and asks for a coin: on the first board by restarting the line's pipe,
// whose throw launches the coin, on the second by sending one onto the line's path. A gear that
// spawns no coins, or a line still locked, only makes it bounce.
//
// Template values: "anim", "pipeAnim", "multiplierParentSc".
class IncomeClicker : public engine::ComponentOf<IncomeClicker> {
public:
    engine::Handle<engine::Animator> anim;      // the striker's own bounce
    engine::Handle<engine::Animator> pipeAnim;  // the line's pipe
    engine::Handle<MultiplierParent> multiplierParentSc;
    bool isParentSecondLv = false;  // copied from the line on the first frame

    void Load(const engine::TemplateReader& values) override;
    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    bool IsOnPlayedBoard() const;
    bool IsLineLocked() const;
};

}  // namespace Spindrel
