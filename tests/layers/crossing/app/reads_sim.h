#pragma once

#include <SDL2/SDL.h>

#include "host/run.h"
#include "sim/report.h"
