/*
 * Shows a price and answers a press with the shortage label; Start also stores where that label
 * rests, which a press then reads back.
 */
#include "board/fake_next_level.h"

#include "config/ab_manager.h"
#include "config/remote_price.h"
#include "engine/assets/component_registry.h"
#include "ui/buttons/press_listener.h"

namespace Spindrel {

void FakeNextLevel::Awake() {
    if (engine::Button* own = button.Get()) {
        UI::ListenForPress(*own, *this, &FakeNextLevel::OnPress);
    }
}

void FakeNextLevel::Start() {
    // Without a config object the price is 0, but the label's resting place is still recorded.
    const Managers::ABManager* config = Managers::ABManager::instance.Get();
    RecordAndShowPrice(config ? RemotePriceOr("fakeNextLevelCost", config->fakeNextLevelCost, 0)
                              : 0);
}

void FakeNextLevel::OnPress() {
    MoveNotEnoughMoney();
}

}  // namespace Spindrel

SPINDREL_REGISTER_COMPONENT(Spindrel::FakeNextLevel)
