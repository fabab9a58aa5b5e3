#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/visual/animator_state.h"

namespace engine {

// Plays one state at a time on one layer. Each update moves the normalized time on by game time
// × speed / the state's length and fires the events whose marks it passed, each once per pass,
// on every AnimationEventReceiver of the object. A disabled animator stands still.
class Animator : public ComponentOf<Animator> {
public:
    float speed = 1;
    std::vector<AnimatorState> states;
    std::string defaultState;  // entered on the first frame; the first state when empty

    // Jumps to a state (the current one when the name is empty) at a normalized time. Events
    // exactly at that time fire on the next update. Only layer 0 exists.
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0);
    const std::string& currentStateName() const { return current_; }
    bool IsInState(std::string_view name) const { return current_ == name; }
    float normalizedTime() const { return normalizedTime_; }

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;  // false for a name never set

    void Load(const TemplateReader& values) override;
    void Start() override;
    void Update() override;

private:
    const AnimatorState* FindState(std::string_view name) const;
    std::string_view DefaultStateName() const;
    void CollectEvents(const AnimatorState& state, float from, float to);
    void SendEvents();

    std::string current_;
    float normalizedTime_ = 0;
    bool isFromPlayMark_ = false;  // the next update also fires events at the time played from
    uint64_t playGeneration_ = 0;  // moves on with every Play, so a handler's Play ends a pass
    std::vector<std::string> firing_;
    std::map<std::string, bool, std::less<>> bools_;
};

}  // namespace engine
