#pragma once

#include <string_view>

namespace Spindrel {

// The attribution tracker: records the event of a milestone by its event token through the
// installed analytics sink; does nothing when none is installed.
struct Attribution {
    static void TrackEvent(std::string_view token);
};

}  // namespace Spindrel
