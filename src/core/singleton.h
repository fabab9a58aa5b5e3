#pragma once

#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "engine/type_name.h"
#include "engine/world.h"

namespace Core::Patterns::Creational {

// A component that exists once and is reached through Instance(). The instance is found on
// first use, not registered at creation, and a destroyed instance counts as none, so the
// managers of a newly loaded scene take over by themselves.
template <class T>
class Singleton : public engine::ComponentOf<T> {
public:
    // The known instance; else the first T in the loaded scenes; else a T on a new object named
    // after T's full type name. Null only when no world runs.
    static T* Instance() {
        if (T* known = _instance.Get()) return known;
        engine::World* world = engine::World::Current();
        if (!world) return nullptr;
        T* found = world->FindObjectOfType<T>();
        if (!found) {
            engine::GameObject* holder =
                world->activeScene().CreateObject(std::string(engine::TypeName<T>()));
            found = holder->template AddComponent<T>();
        }
        _instance = found;
        return found;
    }

protected:
    // A duplicate removes only its own component, at the end of the frame; the object stays.
    // A subclass with a creation step of its own calls this first.
    void Awake() override {
        if (!IsDuplicate()) return;
        if (engine::World* world = engine::World::Current()) world->Destroy(*this);
    }

    // Whether another instance is known; an instance found before its own creation step ran
    // is no duplicate of itself.
    bool IsDuplicate() const { return _instance && _instance.Get() != this; }

private:
    static inline engine::Handle<T> _instance;
};

}  // namespace Core::Patterns::Creational
