#pragma once

#include "engine/world.h"
#include "game/level_helper.h"
