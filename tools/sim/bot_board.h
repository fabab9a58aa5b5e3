#pragma once

#include <optional>

#include "host/script.h"
#include "sim/bot.h"
#include "sim/host_names.h"

namespace sim {

// What one board leaves the bot to do, in bot_board.cpp.
struct BoardRoom {
    bool hasFreePlace = false;  // a waiting slot is empty
    bool hasFreeSlot = false;   // an open train slot is empty
    bool hasMerge = false;      // two equal gears could merge
};

// The room of board 1 or 2, as the bot sees it now.
BoardRoom RoomOf(const BotView& view, int board);
// Nothing can be bought, placed or merged on the board.
bool IsLocked(const BoardRoom& room);

// The bot's way out of a locked board or a broken train, in bot_locked.cpp.

// Moves a gear the train no longer reaches into an empty slot next to a turning gear.
std::optional<Command> CloseTrainGap(const BotView& view);
// From a locked board 2 back to board 1 when board 1 has room.
std::optional<Command> BackToFirstBoard(const BotView& view);
// From board 1 to board 2, unless board 2 is locked while board 1 still has room.
bool IsWorthMovingToSecondBoard(const BotView& view);
// Drags the lowest gear of a locked board onto its sell spot.
std::optional<Command> SellGear(const BotView& view);

}  // namespace sim
