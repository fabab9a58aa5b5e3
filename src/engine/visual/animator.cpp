/*
 * Runs a small state machine over named clips and reports the marks it passes. Play picks the
 * state and the starting time. Update then advances the time, has CollectEvents gather the passed
 * marks into firing_, and hands them to the object's receivers through SendEvents. Time and state
 * are settled before anything is sent, so Update does not overwrite what a handler's Play has set.
 */
#include "engine/visual/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/component_registry.h"
#include "engine/assets/template_reader.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/math.h"
#include "engine/time.h"
#include "engine/visual/animation_event_receiver.h"
#include "engine/visual/read_enabled.h"

namespace engine {
namespace {

constexpr float kMinLength = 1e-3f;  // keeps a zero-length state from passing endlessly

float Wrap(float t) {
    return t - std::floor(t);
}

AnimatorState ReadState(const TemplateReader& record) {
    AnimatorState state;
    record.Read("name", state.name);
    record.Read("length", state.length);
    record.Read("loop", state.loop);
    if (state.length <= 0) record.Fail("length", "a state's length must be above 0");
    for (const TemplateReader& item : record.Items("events")) {
        AnimationEvent& event = state.events.emplace_back();
        item.Read("normalizedTime", event.normalizedTime);
        item.Read("function", event.function);
    }
    std::stable_sort(state.events.begin(), state.events.end(), [](const auto& a, const auto& b) {
        return a.normalizedTime < b.normalizedTime;
    });
    return state;
}

}  // namespace

// The result points into `states` and lasts only until that list changes; Update makes no use of
// it once handlers have run.
const AnimatorState* Animator::FindState(std::string_view name) const {
    auto it = std::find_if(states.begin(), states.end(),
                           [name](const AnimatorState& s) { return s.name == name; });
    return it == states.end() ? nullptr : &*it;
}

std::string_view Animator::DefaultStateName() const {
    if (!defaultState.empty() || states.empty()) return defaultState;
    return states.front().name;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (stateName.empty()) stateName = current_.empty() ? DefaultStateName() : current_;
    const AnimatorState* state = layer <= 0 ? FindState(stateName) : nullptr;
    // An unknown name or a layer above 0 is logged and leaves the current state playing.
    if (!state) {
        LogError("Animator on '" + gameObject().Path() + "': no state '" + std::string(stateName) +
                 "' on layer " + std::to_string(layer));
        return;
    }
    current_ = state->name;
    // A start of 1.25 becomes 0.25 on a looping state and 1 on any other.
    normalizedTime_ = state->loop ? Wrap(normalizedTime) : Clamp(normalizedTime, 0, 1);
    isFromPlayMark_ = true;
    ++playGeneration_;
}

void Animator::SetBool(std::string_view name, bool value) {
    auto it = bools_.find(name);
    if (it == bools_.end()) {
        bools_.emplace(std::string(name), value);
    } else {
        it->second = value;
    }
}

bool Animator::GetBool(std::string_view name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::Start() {
    if (current_.empty() && !states.empty()) Play({});
}

void Animator::Update() {
    const AnimatorState* state = FindState(current_);
    if (!state) return;
    float from = normalizedTime_;
    // At speed 1, a 0.5 s frame moves a 2 s state on by 0.25.
    float to = from + Time::deltaTime() * speed / std::max(state->length, kMinLength);
    if (!state->loop) to = Clamp(to, 0, 1);
    normalizedTime_ = state->loop ? Wrap(to) : to;
    if (to > from) CollectEvents(*state, from, to);
    // Cleared before sending, so that a Play from a handler can set it again for the next update.
    isFromPlayMark_ = false;
    SendEvents();
}

// Marks recur once per cycle on a looping state; `from` and `to` are unwrapped, so a frame
// that passes the end of the clip, or several whole cycles, sees every pass.
void Animator::CollectEvents(const AnimatorState& state, float from, float to) {
    // A state that does not loop stays in cycle 0; otherwise reaching 1 would fire a mark at 0
    // again as the start of cycle 1.
    double lastCycle = state.loop ? std::floor(to) : 0;
    // From 0.9 to 2.1, a mark at 0.5 is tried at 0.5, 1.5 and 2.5, and fires once, at 1.5.
    for (double cycle = std::floor(from); cycle <= lastCycle; ++cycle) {
        for (const AnimationEvent& event : state.events) {
            double at = cycle + event.normalizedTime;
            // The previous frame already fired a mark it ended on, so an equal time counts only
            // right after Play.
            bool isAfterFrom = at > from || (isFromPlayMark_ && at == from);
            if (isAfterFrom && at <= to) firing_.push_back(event.function);
        }
    }
}

// Handlers may play another state; the rest of the old pass is then dropped.
void Animator::SendEvents() {
    // Compared between events only: the event during which Play is called still reaches the
    // remaining receivers.
    uint64_t generation = playGeneration_;
    for (std::size_t i = 0; i < firing_.size() && generation == playGeneration_; ++i) {
        // By index, and without a list of receivers, so that an event allocates nothing.
        const auto& components = gameObject().components();
        for (std::size_t c = 0; c < components.size(); ++c) {
            auto* receiver = dynamic_cast<AnimationEventReceiver*>(components[c].get());
            if (receiver && !components[c]->isPendingDestroy())
                receiver->OnAnimationEvent(firing_[i]);
        }
    }
    firing_.clear();
}

void Animator::Load(const TemplateReader& values) {
    ReadEnabled(*this, values);
    values.Read("speed", speed);
    values.Read("defaultState", defaultState);
    if (!values.Has("states")) return;
    // A given list replaces the old states instead of adding to them.
    states.clear();
    for (const TemplateReader& record : values.Items("states")) {
        states.push_back(ReadState(record));
    }
}

}  // namespace engine

SPINDREL_REGISTER_COMPONENT(engine::Animator)
