#pragma once

#include <vector>

#include "platform/services.h"

namespace platform {

// Accepts every haptic request and keeps its kind; nothing vibrates.
class RecordingHaptics : public HapticsService {
public:
    void Play(int kind) override { kinds_.push_back(kind); }

    const std::vector<int>& Kinds() const { return kinds_; }
    void Clear() { kinds_.clear(); }

private:
    std::vector<int> kinds_;
};

// Accepts every haptic request and keeps nothing, so that a long session does not grow; the
// stand-in of the window and the simulator, which have nothing to vibrate.
class SilentHaptics : public HapticsService {
public:
    void Play(int) override {}
};

// Accepts review requests and launches and counts them; no prompt is shown.
class RecordingReview : public ReviewService {
public:
    void RequestFlow() override { ++requestCount_; }
    void LaunchFlow() override { ++launchCount_; }

    int RequestCount() const { return requestCount_; }
    int LaunchCount() const { return launchCount_; }

private:
    int requestCount_ = 0;
    int launchCount_ = 0;
};

}  // namespace platform
