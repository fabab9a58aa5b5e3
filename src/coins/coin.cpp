#include "coins/coin.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/template_reader.h"

namespace Spindrel {

void Coin::Load(const engine::TemplateReader& values) {
    values.RequireKnownKeys({"type", "enabled", "moneyIndex"});
    values.Read("moneyIndex", moneyIndex);
}

void Coin::AddedGame() {
    isInGame = true;
}

void Coin::AddedGameSpline(engine::GameObject* /*splineComputer*/, float /*startPos*/,
                           engine::Animator* /*pipeAnim*/) {
    isInGame = true;
}

}  // namespace Spindrel

SPINDREL_REGISTER_COMPONENT(Spindrel::Coin)
