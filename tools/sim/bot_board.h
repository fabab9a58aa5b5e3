#pragma once

#include <optional>
#include <vector>

#include "host/script.h"
#include "sim/bot.h"
#include "sim/host_names.h"

namespace sim {

// What one board leaves the bot to do, in bot_board.cpp.
struct BoardRoom {
    bool hasFreePlace = false;  // a waiting slot is empty
    bool hasFreeSlot = false;   // an open train slot is empty
    bool hasMerge = false;      // two equal gears could merge
    int freePlaces = 0;         // empty waiting slots and open train slots
    std::vector<int> levels;    // of the gears in them
    bool isComplete = false;    // every open train slot holds a gear that merges no more
};

// The room of board 1 or 2, as the bot sees it now.
BoardRoom RoomOf(const BotView& view, int board);
// Nothing can be bought, placed or merged on the board.
bool IsLocked(const BoardRoom& room);

// The bot's way out of a locked board or a broken train, in bot_locked.cpp.

// A gear the bot may drag, where from, with its level.
struct Held {
    Target from;
    int level = 0;
};
// The gears of the played board a drag may move: waiting gears first, then the train's.
std::vector<Held> MovableGears(const BotView& view);

// Moves a gear the train no longer reaches into an empty slot next to a turning gear.
std::optional<Command> CloseTrainGap(const BotView& view);
// From board 2 back to board 1 when board 2 is complete and board 1 is not, or board 2 is
// locked and board 1 has room.
std::optional<Command> BackToFirstBoard(const BotView& view);
// From board 1 to board 2, unless board 1 has more to make (as for the way back).
bool IsWorthMovingToSecondBoard(const BotView& view);
// The bot's sales, in bot_sell.cpp.

// Drags the lowest gear of a locked board onto its sell spot.
std::optional<Command> SellGear(const BotView& view);
// Sells a gear that neither purchases nor free gears can merge with any more (on a complete
// board, a waiting gear above what purchases merge with), so that the board keeps a second
// free place for the next gear when that gear would merge with nothing.
std::optional<Command> MakeRoom(const BotView& view);

// The free-gear advert of the played board, in bot_free_gear.cpp: when a waiting slot is free,
// or when the free gear would replace a lower waiting gear, unless the board is complete.
std::optional<Command> WatchFreeGearAdvert(const BotView& view);

}  // namespace sim
