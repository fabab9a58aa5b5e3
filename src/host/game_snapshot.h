#pragma once

#include <vector>

#include "engine/world.h"

namespace host {

// One multiplier line as the report shows it.
struct LineSnapshot {
    int board = 1;
    int line = 0;  // position in the level root's list
    bool isUnlocked = false;
    bool isFull = false;
    float multiplier = 1;
};

// The game's state as the report, the chart and the bot see it. Without a score manager (the
// splash) only `isInMenu` may be set and `hasScore` is false.
struct GameSnapshot {
    bool hasScore = false;
    double money = 0;
    double wealth = 0;
    int currentLevel = 0;
    int tessalyLevel = 0;  // the milestone level
    int gearLevel = 0;
    int incomeLevel = 0;
    int gearSpeedLevel = 0;
    int offlineEarningLevel = 0;
    std::vector<int> slots;      // gear level per in-game slot, 0 for empty
    std::vector<int> places;     // per waiting slot of the first board
    std::vector<int> placesLv2;  // per waiting slot of the second board
    int bestGearLevel = 0;       // best level made on either board
    double incomePerSecond = 0;
    bool isInMenu = false;
    std::vector<LineSnapshot> lines;
};

// Reads the running game's state; in game_snapshot.cpp.
GameSnapshot TakeSnapshot(engine::World& world);

}  // namespace host
