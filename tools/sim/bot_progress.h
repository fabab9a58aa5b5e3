#pragma once

#include <optional>

#include "host/script.h"
#include "sim/bot.h"
#include "sim/host_names.h"

namespace sim {

// The bot's taps that move the game on, in bot_progress.cpp.

// Board 2 is not bought and the money it still needs comes in within ten minutes, so
// gears and upgrades wait.
bool IsSavingForSecondBoard(const BotView& view);
// A press on the played board's main gear while the tutorial waits for presses.
std::optional<Command> PressForTutorial(const BotView& view);
// The next-level button from board 1 once board 2 is affordable, or bought and worth going to.
std::optional<Command> MoveToSecondBoard(const BotView& view);
// A tap on an area of the played board that would open now: affordable, or its gear level made
// on board 2.
std::optional<Command> OpenArea(const BotView& view);
// A tap on an area of the played board that opens by an advert, when one would pay out.
std::optional<Command> WatchAreaAdvert(const BotView& view);
// A tap on the advert sign of a filled locked line of the played board, when an advert would
// pay out; in bot_lines.cpp.
std::optional<Command> WatchLineAdvert(const BotView& view);

}  // namespace sim
