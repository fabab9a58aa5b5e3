#pragma once

#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace Spindrel {

// The opening of the offline-earnings pop-up, for UIManager.OpenOfflineEarningPopUp: checks
// every `retryWait` until a rewarded advert can be shown and the level is built, then shows
// `offlineEarningParent` and opens the pop-up inside it. While one opening waits, a later one ends
// at once: the waiting one offers the whole unpaid time away when it opens.
engine::Routine OfflineEarningPopUpOpening(engine::Handle<engine::GameObject> offlineEarningParent,
                                           engine::WaitForSeconds retryWait = {2});

}  // namespace Spindrel
