#include "game/version.h"
