#pragma once

#include <SDL2/SDL.h>
#include <nlohmann/json.hpp>

#include "app/draw_list.h"
#include "board/gear_place.h"
#include "host/run.h"
#include "sim/bot.h"
