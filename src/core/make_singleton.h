#pragma once

#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/world.h"

namespace Core::Patterns::Creational {

// What a second instance removes of itself.
enum class DuplicatePolicy { DestroyObject, DestroyComponent };

// The single-instance step that managers holding their own static reference run first in
// their creation step. Without a known instance, `self` becomes it (and survives scene loads
// when asked); otherwise `self` is a duplicate and destroys its object or its component at the
// end of the frame, while the caller's creation step still runs. Returns whether `self` is the
// instance.
template <class T>
bool MakeSingleton(T& self, engine::Handle<T>& instance, DuplicatePolicy policy,
                   bool keepAcrossLoads = false) {
    engine::World* world = engine::World::Current();
    if (instance && instance.Get() != &self) {
        if (!world) return false;
        if (policy == DuplicatePolicy::DestroyObject) {
            world->Destroy(self.gameObject());
        } else {
            world->Destroy(self);
        }
        return false;
    }
    instance = &self;
    if (keepAcrossLoads && world) world->DontDestroyOnLoad(self.gameObject());
    return true;
}

}  // namespace Core::Patterns::Creational
