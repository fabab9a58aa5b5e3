#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace Spindrel {

// The collecting end of a belt: its cover opens for 1 s every 5 s and sends every coin that
// has reached it back to its pool.
class ConveyorDestroyArea : public engine::ComponentOf<ConveyorDestroyArea> {
public:
    static constexpr float kClosedTime = 5;
    static constexpr float kOpenTime = 1;

    std::vector<engine::Handle<engine::GameObject>> inAreaObjects;  // oldest first
    engine::Handle<engine::Animator> anim;                          // the cover's
    bool isCoverOpened = false;

    // Takes one entry of `coin` off the list; false when it held none.
    bool RemoveCoin(const engine::GameObject& coin);

    void Load(const engine::TemplateReader& values) override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    static constexpr std::size_t kExpectedCoins = 64;

    engine::Routine OpenCoverAgainAndAgain();
    void OpenCover();
};

}  // namespace Spindrel
