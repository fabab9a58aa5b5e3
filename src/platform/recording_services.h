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

// Accepts every haptic request and only counts them, so that a long session keeps nothing;
// the stand-in of the window and the simulator.
class CountingHaptics : public HapticsService {
public:
    void Play(int) override { ++playCount_; }

    long long PlayCount() const { return playCount_; }

private:
    long long playCount_ = 0;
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
