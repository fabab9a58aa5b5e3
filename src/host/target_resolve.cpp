/*
 * Finds the screen point a target stands for, in the engine's coordinates. The overload without an
 * index takes one from the world when the kind needs it, then calls the other, which converts
 * pixels directly or finds the object and asks the headless runner where it shows. A failed search
 * and an object off the screen end in the same place, with one message that starts with the
 * target's text.
 */
#include "host/game_snapshot.h"
#include "host/targets.h"
#include "platform/headless_runner.h"

namespace host {
namespace {

engine::GameObject* FindObject(const Target& target, engine::World& world, const TargetIndex& index,
                               std::string& error) {
    switch (target.kind) {
        case Target::Kind::Ui: {
            engine::GameObject* object = FindUiObject(target.name, index);
            if (!object) error = "no UIManager field and no active button of that name";
            return object;
        }
        case Target::Kind::Slot:
            // The slot and place searches write their own reason, so none is added here.
            return FindSlotObject(target.index, index, error);
        case Target::Kind::Place:
            return FindPlaceObject(target.index, index, error);
        case Target::Kind::Obj: {
            engine::GameObject* object = world.Find(target.name);
            if (!object) error = "no object at that path";
            return object;
        }
        case Target::Kind::Px:
            // Pixel targets have no object; ResolveTarget answers them before it calls this.
            return nullptr;
    }
    return nullptr;
}

}  // namespace

std::optional<engine::Vec2> ResolveTarget(const Target& target, engine::World& world,
                                          std::string& error) {
    // FindObject does not touch the index for these kinds, so an empty one will do and no snapshot
    // is taken.
    if (target.kind == Target::Kind::Px || target.kind == Target::Kind::Obj) {
        return ResolveTarget(target, world, TargetIndex(), error);  // needs no index
    }
    return ResolveTarget(target, world, TargetIndex::Take(world, TakeSnapshot(world).currentLevel),
                         error);
}

std::optional<engine::Vec2> ResolveTarget(const Target& target, engine::World& world,
                                          const TargetIndex& index, std::string& error) {
    // On a screen 960 high, px:270,100 becomes the point 270,860.
    if (target.kind == Target::Kind::Px) {
        // Scripts count pixels from the top, the engine from the bottom.
        return engine::Vec2{target.pixel.x, world.input().screenHeight - target.pixel.y};
    }
    std::string why;
    engine::GameObject* object = FindObject(target, world, index, why);
    engine::Vec2 point;
    if (object && !platform::HeadlessRunner::ScreenPointOf(*object, point)) {
        why = "it is not on the screen (no camera sees it)";
        // Dropping the object leads into the failure branch below, which is shared with a search
        // that found nothing.
        object = nullptr;
    }
    if (!object) {
        error = TargetText(target) + ": " + why;
        return std::nullopt;
    }
    return point;
}

}  // namespace host
