#pragma once

#include <optional>
#include <string>

#include "engine/game_object.h"
#include "engine/world.h"
#include "host/script.h"
#include "host/target.h"
#include "sim/bot.h"
#include "sim/host_names.h"

namespace sim {

// The pieces the bot's actions are made of: what it can see and the commands it plays.

// The game scene has run its first frame, in which the display hides what is not on offer yet.
bool HasStarted(const BotView& view);
// A new player follows the tutorial's hand before looking at the rest of the game.
bool IsTutorialDone();
// The board can be played: the game has started, no menu is open and the tutorial is over.
bool IsPlayedAfterTutorial(const BotView& view);
// The run's adverts play to the end, so watching one earns its reward.
bool WatchesAdverts(const BotView& view);
// An advert would earn its reward now (the run's adverts finish and one is loaded) and the bot
// is ready for another one, past the tutorial.
bool CanWatchAdvert(const BotView& view);
// The root of the board being played, or null before the level root exists.
const engine::GameObject* PlayedBoard(const BotView& view);
bool IsOnBoard(const engine::GameObject& object, const engine::GameObject* board);

// A tap on `target`, or none when it names nothing on screen now.
std::optional<Command> Tap(Target target, const BotView& view);
// A tap on the ui:NAME target while it is shown and can be pressed.
std::optional<Command> TapIfPressable(const BotView& view, const char* uiName);
std::optional<Command> Drag(Target from, Target to, const BotView& view);

}  // namespace sim
