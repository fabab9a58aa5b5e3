#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class GameObject;
}

namespace Spindrel {

class PiggyParent;

// One piggy bank on its truck: the coins that fall into it rest under `moneyParent`; once
// they fill it, its pair changes banks.
class Piggy : public engine::ComponentOf<Piggy> {
public:
    static constexpr float kBob = 0.02f;     // world units of local height
    static constexpr float kBobTime = 0.5f;  // seconds per bob

    engine::Handle<PiggyParent> piggyParent;
    float maxVolume = 0;
    engine::Handle<engine::GameObject> moneyParent;  // also the bank's "PiggyArea" trigger
    std::vector<engine::Handle<engine::GameObject>> movingObjects;  // truck parts that bob

    // Recounts the bank and starts the change of banks when it is full.
    void CheckCount();
    // The room the bank's coins take, by their kinds.
    float Volume() const;
    // Returns every coin of the bank to its pool.
    void Clear();
    // One bob of the truck parts by `value`; the next one goes the other way.
    void MoveTruckBack(float value);

    void Load(const engine::TemplateReader& values) override;
    void Start() override;
};

}  // namespace Spindrel
