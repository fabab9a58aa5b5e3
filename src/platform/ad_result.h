#pragma once

namespace platform {

// How a rewarded advert ended, as the mediation service reports it.
enum class BrindleRewardedAdResult : int { Failed = 0, Skipped = 1, Finished = 2 };

}  // namespace platform
