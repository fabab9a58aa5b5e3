/*
 * Forwards each call to the physics of the current world, looked up anew every time, so no state
 * is held here. Without a current world the queries find nothing, the setters do nothing and
 * gravity reads as the default pull along y.
 */
#include "engine/physics/physics.h"

#include "engine/world.h"

namespace engine {

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      bool hitTriggers) {
    World* world = World::Current();
    // Without a world, `hit` keeps whatever the caller had in it.
    return world && world->physics().Raycast(ray, hit, maxDistance, layerMask, hitTriggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            bool hitTriggers) {
    std::vector<RaycastHit> hits;
    if (World* world = World::Current()) {
        world->physics().RaycastAll(ray, maxDistance, layerMask, hitTriggers, hits);
    }
    return hits;
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    if (World* world = World::Current()) world->physics().IgnoreCollision(a, b, ignore);
}

Vec3 Physics::gravity() {
    World* world = World::Current();
    return world ? world->physics().gravity : Vec3{0, PhysicsWorld::kEarthGravity, 0};
}

void Physics::SetGravity(Vec3 value) {
    if (World* world = World::Current()) world->physics().gravity = value;
}

}  // namespace engine
