#pragma once

#include "host/host_services.h"
#include "sim/options.h"

namespace sim {

// The back ends the command line asks for.
host::ServiceSettings ServiceSettingsOf(const Options& options);

}  // namespace sim
