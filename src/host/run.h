#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/app.h"
#include "host/host_services.h"
#include "host/pointer_player.h"
#include "host/script.h"

namespace host {

// The run's clocks. `time` is what script times count: seconds from the first frame of the
// game scene, frames and time in the background alike; `gameTime` the game seconds of the
// frames since then (a restart's splash included); `frames` the frames since then.
struct RunClock {
    double time = 0;
    double gameTime = 0;
    uint64_t frames = 0;
};

// What observers of a run may look at and act through.
struct RunContext {
    App& app;
    RunServices& services;
    PointerPlayer& pointer;
    const RunClock& clock;
    double endTime;
};

// Sees the run as it goes: the bot, the samples for the chart, the progress bar, the report,
// the demo's narrator.
class RunObserver {
public:
    virtual ~RunObserver() = default;
    // The game scene is up; its first frame comes next.
    virtual void OnStart(RunContext&) {}
    virtual void OnCommand(const Command&, RunContext&) {}
    // Before each frame, after the script's commands of that moment.
    virtual void BeforeFrame(RunContext&) {}
    virtual void AfterFrame(RunContext&) {}
    // The last moment of the run, before the app is closed.
    virtual void OnEnd(RunContext&) {}
};

struct RunSettings {
    uint64_t seed = 1;
    int fps = 60;
    double endTime = 1;  // run seconds
};

// Opens the game, waits out the first splash, plays the script's commands at their times with
// the frames between them, and at the end closes the app as the player would.
class Run {
public:
    Run(const RunSettings& settings, RunServices& services, const Script& script);

    // Observers are borrowed and called in the order added.
    void AddObserver(RunObserver& observer) { observers_.push_back(&observer); }
    PointerPlayer& pointer() { return pointer_; }

    // Empty text, or what failed (the program exits with 1).
    std::string Play();

    const RunClock& clock() const { return clock_; }

private:
    std::string WaitForGameScene();
    std::string Execute(const Command& command);
    std::string Frame();
    double NextStop(std::size_t next) const;
    RunContext Context();

    RunSettings settings_;
    RunServices& services_;
    const Script& script_;
    App app_;
    PointerPlayer pointer_;
    RunClock clock_;
    // The run's time is counted from the last stop without frames, so that frame times do
    // not add up rounding errors.
    double segmentStart_ = 0;
    uint64_t segmentFrames_ = 0;
    std::vector<RunObserver*> observers_;
};

}  // namespace host
