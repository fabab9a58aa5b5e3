#pragma once

#include "engine/component.h"

namespace Spindrel {

// The button of board 2 that moves the player back to board 1. It sits on the object of the
// button it listens to.
class FirstLevelButton : public engine::ComponentOf<FirstLevelButton> {
public:
    void Load(const engine::TemplateReader& values) override;
    void Awake() override;

private:
    void OnPress();
};

}  // namespace Spindrel
