#pragma once

#include "engine/world.h"
#include "platform/services.h"
