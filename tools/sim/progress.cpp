/*
 * Draws a text progress bar while a run plays. A draw must pass a frame count, a wall-time delay
 * since construction and a minimum gap since the last redraw. The first draw sets isShown_, and a
 * run too short for one prints nothing at its end either.
 */
#include "sim/progress.h"

#include <algorithm>
#include <string>

#include <unistd.h>

namespace sim {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kShowAfter = std::chrono::seconds(2);
constexpr auto kRedrawEvery = std::chrono::milliseconds(200);
constexpr int kBarWidth = 40;
constexpr uint64_t kFramesPerLook = 64;  // reading the clock each frame would cost more

}  // namespace

ProgressBar::ProgressBar(std::FILE* out)
    : out_(out), isTerminal_(isatty(fileno(out)) != 0), start_(Clock::now()) {}

void ProgressBar::AfterFrame(RunContext& context) {
    if (context.clock.frames % kFramesPerLook != 0) return;
    Clock::time_point now = Clock::now();
    if (now - start_ < kShowAfter || (isShown_ && now - lastDraw_ < kRedrawEvery)) return;
    lastDraw_ = now;
    // The cap holds the bar at 100% if the clock passes endTime.
    Draw(std::min(1.0, context.clock.time / context.endTime), context.clock.time);
}

void ProgressBar::OnEnd(RunContext& context) {
    if (!isShown_) return;
    Draw(1, context.clock.time);
    if (isTerminal_) std::fputc('\n', out_);
}

void ProgressBar::Draw(double fraction, double runTime) {
    int tenth = static_cast<int>(fraction * 10);
    // Off a terminal, 0.37 is tenth 3, so nothing more is printed until 0.4.
    if (!isTerminal_ && tenth == lastTenth_) return;
    lastTenth_ = tenth;
    isShown_ = true;
    // At 0.37 this is 14 of 40 cells; resize pads the rest with dots.
    int filled = static_cast<int>(fraction * kBarWidth);
    std::string bar(filled, '#');
    bar.resize(kBarWidth, '.');
    std::fprintf(out_, "%s[%s] %3.0f%% %.0f s", isTerminal_ ? "\r" : "", bar.c_str(),
                 fraction * 100, runTime);
    if (!isTerminal_) std::fputc('\n', out_);
    std::fflush(out_);
}

}  // namespace sim
