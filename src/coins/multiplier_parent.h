#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class GameObject;
}

namespace Spindrel {

// A multiplier line: the slots along it pay more once it is open, and its pipe throws the
// line's coins.
class MultiplierParent : public engine::ComponentOf<MultiplierParent> {
public:
    bool isNotLock = false;  // the line is open; template: open from the start
    bool isLv2Main = false;  // the main line of the second board
    std::vector<engine::Handle<engine::GameObject>> coins;  // by kind: a launched coin's rotation
    engine::Handle<engine::GameObject> coinInstantiatePoint;

    void Load(const engine::TemplateReader& values) override;

    // Opens the line, with its particle burst when `isParticle` is set.
    void Rewarded(bool /*isParticle*/) { isNotLock = true; }
    // The player tapped the line's advert sign.
    void RewardClick() {}
    // Launches one coin of this line from its spout (called by the line's pipe).
    void InstantiateCoin();

private:
    // Position in the level root's list of lines, or -1.
    int Index() const;
};

}  // namespace Spindrel
