#pragma once

#include "app/draw_list.h"
#include "host/run.h"
