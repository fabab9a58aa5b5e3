#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/idle_queue.h"
#include "engine/assets/template_reader.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace engine {
class GameObject;
}

namespace Core {

// One named pool: its objects are copies of `templateObject`, `size` of them made up front.
// A `returnTime` other than 0 gives every taken object back after 1 s of real time.
struct Pool {
    std::string tag;
    engine::TemplateRef templateObject;
    int size = 0;
    float returnTime = 0;
};

// The scene's object pool: gears, coins and floating texts are taken from and given back to
// named pools instead of being created and destroyed. Pooled objects are idle (inactive, in
// their tag's queue) or taken (active, not queued).
class cPool : public engine::ComponentOf<cPool> {  // NOLINT(readability-identifier-naming)
public:
    static inline engine::Handle<cPool> instance;

    std::vector<Pool> pools;  // template values, in list order
    std::unordered_map<std::string, IdleQueue<engine::Handle<engine::GameObject>>> poolDictionary;

    void Load(const engine::TemplateReader& values) override;
    void Awake() override;

    // An object of the named pool at the given world placement, active; the head of the idle
    // queue, or a new copy when none is idle. Null, with a warning, for an unknown tag. With
    // `returnObject`, the object comes back after `returnTime` seconds of real time.
    engine::GameObject* GetPoolObject(std::string_view tag, engine::Vec3 position,
                                      engine::Quat rotation, bool returnObject = false,
                                      float returnTime = 0);
    // Queues the object as idle and deactivates it; it keeps its parent and placement. An
    // object that is already idle is left alone, with a warning.
    void ReleaseObject(std::string_view tag, engine::GameObject& obj);

private:
    const Pool* FindPool(std::string_view tag) const;
    void BuildPool(const Pool& pool);
    engine::GameObject* MakeCopy(const Pool& pool);
    void ReturnObjectToPool(const std::string& tag, engine::GameObject& obj, bool customReturnTime,
                            float returnTime);
    engine::Routine ReturnObjectRoutine(std::string tag, engine::Handle<engine::GameObject> obj,
                                        float seconds);

    std::unordered_map<std::string, engine::Handle<engine::GameObject>> _holders;
    // Automatic returns still waiting, by object; giving an object back cancels its own.
    std::unordered_map<uint64_t, engine::RoutineHandle> _pendingReturns;
};

}  // namespace Core
