/*
 * Gathers the coins that enter the trigger and sends them off in batches. OnTriggerEnter appends
 * to inAreaObjects, and a routine started once in Start opens the cover in an endless cycle; each
 * opening empties the whole list.
 */
#include "coins/conveyor_destroy_area.h"

#include <algorithm>

#include "coins/coin.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/visual/animator.h"
#include "ui/sound_effects.h"

namespace Spindrel {

void ConveyorDestroyArea::Load(const engine::TemplateReader& values) {
    using F = engine::Fields<ConveyorDestroyArea>;
    static constexpr engine::Field<ConveyorDestroyArea> kFields[] = {
        F::Value<&ConveyorDestroyArea::anim>("anim"),
    };
    engine::LoadFields(values, *this, kFields);
}

void ConveyorDestroyArea::Start() {
    inAreaObjects.reserve(kExpectedCoins);
    StartCoroutine(OpenCoverAgainAndAgain());
}

void ConveyorDestroyArea::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& entered = other.gameObject();
    if (!entered.CompareTag(Coin::kTag)) return;
    inAreaObjects.emplace_back(&entered);
    // Gives the coin a way back to this area, whose RemoveCoin can take it off the list before the
    // next opening.
    if (Coin* coin = entered.GetComponent<Coin>()) coin->destroyArea = this;
}

bool ConveyorDestroyArea::RemoveCoin(const engine::GameObject& coin) {
    auto it = std::find_if(inAreaObjects.begin(), inAreaObjects.end(),
                           [&coin](const auto& entry) { return entry.Get() == &coin; });
    if (it == inAreaObjects.end()) return false;
    // Erasing in place keeps the remaining entries in order of arrival.
    inAreaObjects.erase(it);
    return true;
}

// One cycle lasts 6 s, so the cover opens about 5, 11 and 17 s after the start. Coins are taken at
// the moment of opening; one that enters during the open second waits for the next cycle.
engine::Routine ConveyorDestroyArea::OpenCoverAgainAndAgain() {
    const engine::WaitForSeconds closed{kClosedTime};
    const engine::WaitForSeconds open{kOpenTime};
    while (true) {
        co_await closed;
        OpenCover();
        co_await open;
        isCoverOpened = false;
    }
}

void ConveyorDestroyArea::OpenCover() {
    isCoverOpened = true;
    if (engine::Animator* cover = anim.Get()) {
        if (!cover->enabled()) cover->SetEnabled(true);
        cover->Play("", 0, 0);
    }
    bool isAnyCollected = false;
    for (const engine::Handle<engine::GameObject>& entry : inAreaObjects) {
        engine::GameObject* object = entry.Get();
        Coin* coin = object ? object->GetComponent<Coin>() : nullptr;
        // Entries whose object is gone, or whose coin is no longer in play, are passed over here
        // and dropped by the clear below.
        if (!coin || !coin->isInGame) continue;
        coin->StartDisappear(true);
        isAnyCollected = true;
    }
    inAreaObjects.clear();
    // One sound for the whole batch, and none when the cover opens on nothing.
    if (isAnyCollected) PlaySoundEffect(SoundClips::kCoins);
}

}  // namespace Spindrel

SPINDREL_REGISTER_COMPONENT(Spindrel::ConveyorDestroyArea)
