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

// A store that answers every review request at the next Tick, granting it or, when told to
// fail, refusing it, and counts requests and launches; no prompt is shown. A launch with
// information it never granted is ignored.
class RecordingReview : public ReviewService {
public:
    static constexpr int kRequestFailed = 1;  // the error code of a refused request

    void SetFailing(bool isFailing) { isFailing_ = isFailing; }

    void RequestFlow(FlowHandler onDone) override;
    void LaunchFlow(const ReviewInfo& info) override;
    void Tick() override;

    int RequestCount() const { return requestCount_; }
    int LaunchCount() const { return launchCount_; }

private:
    struct Pending {
        FlowHandler onDone;
        bool isFailing = false;
    };

    std::vector<Pending> pending_;
    std::vector<int64_t> granted_;
    int64_t lastFlowId_ = 0;
    bool isFailing_ = false;
    int requestCount_ = 0;
    int launchCount_ = 0;
};

// The window's stand-in: as RecordingReview, and every request and launch is written to the
// game's log, since there is no store to show a prompt.
class LoggingReview : public RecordingReview {
public:
    void RequestFlow(FlowHandler onDone) override;
    void LaunchFlow(const ReviewInfo& info) override;
};

}  // namespace platform
