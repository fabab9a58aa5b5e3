#pragma once

#include "game/level_helper.h"
#include "sim/bot.h"
