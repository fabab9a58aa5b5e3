/*
 * Links a component to its owner and to the current world; with no world, enabling just sets the
 * flag and starting a coroutine returns an empty handle.
 */
#include "engine/component.h"

#include "engine/game_object.h"
#include "engine/world.h"

namespace engine {

Component::~Component() = default;

// Needs owner_, which is null until GameObject::Attach sets it, so constructors must not call
// this.
Transform& Component::transform() const {
    return owner_->transform();
}

void Component::SetEnabled(bool value) {
    if (isEnabled_ == value) return;
    isEnabled_ = value;
    if (World* world = World::Current()) world->OnEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return isEnabled_ && !isPendingDestroy_ && owner_->activeInHierarchy();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    World* world = World::Current();
    // An inactive object runs no routines: they would end at once anyway.
    if (!world || !owner_->activeInHierarchy()) return {};
    return world->routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) {
    if (World* world = World::Current()) world->routines().Stop(handle);
}

}  // namespace engine
