/*
 * Gathers pointer and wheel events into pending fields as they arrive, and BeginFrame copies them
 * into the fields the getters read, so those answers hold still for a whole frame. The static
 * Input and Screen functions look up the current world on each call and give false or zero when
 * there is none.
 */
#include "engine/input.h"

#include "engine/world.h"

namespace engine {

void InputState::PointerDown(Vec2 position) {
    pendingPosition_ = position;
    pendingDown_ = true;
    pendingWentDown_ = true;
}

void InputState::PointerMove(Vec2 position) {
    pendingPosition_ = position;
}

void InputState::PointerUp(Vec2 position) {
    pendingPosition_ = position;
    pendingDown_ = false;
    pendingWentUp_ = true;
}

void InputState::Scroll(float notches) {
    // Adds rather than assigns, since several turns can arrive between two frames: 1 and then 2
    // read as 3.
    pendingScroll_ += notches;
}

void InputState::BeginFrame() {
    position_ = pendingPosition_;
    isDown_ = pendingDown_;
    wentDown_ = pendingWentDown_;
    wentUp_ = pendingWentUp_;
    // Clearing the edges makes a press or release show in one frame only; pendingDown_ is kept, so
    // a held button still reads as down.
    pendingWentDown_ = false;
    pendingWentUp_ = false;
    scrollDelta_ = pendingScroll_;
    pendingScroll_ = 0;
}

namespace {
const InputState* CurrentInput() {
    World* world = World::Current();
    return world ? &world->input() : nullptr;
}
}  // namespace

bool Input::GetMouseButtonDown(int button) {
    const InputState* in = CurrentInput();
    return button == 0 && in && in->wentDown();
}

bool Input::GetMouseButtonUp(int button) {
    const InputState* in = CurrentInput();
    return button == 0 && in && in->wentUp();
}

bool Input::GetMouseButton(int button) {
    const InputState* in = CurrentInput();
    return button == 0 && in && in->isDown();
}

Vec3 Input::mousePosition() {
    const InputState* in = CurrentInput();
    return in ? Vec3{in->position().x, in->position().y, 0} : Vec3{};
}

int Screen::width() {
    const InputState* in = CurrentInput();
    return in ? in->screenWidth : 0;
}

int Screen::height() {
    const InputState* in = CurrentInput();
    return in ? in->screenHeight : 0;
}

}  // namespace engine
