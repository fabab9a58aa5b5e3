#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/button.h"

namespace Spindrel::UI {

// Calls `handler` on `owner` whenever `button` is pressed (pointer-down). The listener holds a
// handle, so a press that comes after the owner is gone does nothing.
template <class Owner>
void ListenForPress(engine::Button& button, Owner& owner, void (Owner::*handler)()) {
    engine::Handle<Owner> self = &owner;
    button.AddListener([self, handler] {
        if (Owner* alive = self.Get()) (alive->*handler)();
    });
}

// The same for the button on the owner's own object, if it has one.
template <class Owner>
void ListenForPress(Owner& owner, void (Owner::*handler)()) {
    if (auto* button = owner.template GetComponent<engine::Button>()) {
        ListenForPress(*button, owner, handler);
    }
}

}  // namespace Spindrel::UI
