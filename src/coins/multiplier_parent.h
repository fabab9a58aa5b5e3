#pragma once

#include "engine/component.h"

namespace Spindrel {

// A multiplier line: the slots along it pay more once it is open.
class MultiplierParent : public engine::ComponentOf<MultiplierParent> {
public:
    bool isNotLock = false;  // the line is open; template: open from the start

    void Load(const engine::TemplateReader& values) override;

    // Opens the line, with its particle burst when `isParticle` is set.
    void Rewarded(bool /*isParticle*/) { isNotLock = true; }
    // The player tapped the line's advert sign.
    void RewardClick() {}
};

}  // namespace Spindrel
