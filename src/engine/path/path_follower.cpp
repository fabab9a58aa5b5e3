/*
 * Advances a stored fraction along a Path and puts the object at the matching world position.
 * Update turns speed into a step of the fraction, and SetPercent clamps it and calls Place, which
 * does nothing while the handle reads as none.
 */
#include "engine/path/path_follower.h"

#include <algorithm>

#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "engine/path/path.h"
#include "engine/time.h"
#include "engine/transform.h"

namespace engine {

void PathFollower::SetPercent(double percent) {
    percent_ = std::clamp(percent, 0.0, 1.0);
    Place();
}

void PathFollower::Place() {
    if (const Path* path = spline.Get()) transform().SetPosition(path->EvaluatePosition(percent_));
}

// The path's length is measured in its own space; its object's scale turns that into world
// units.
void PathFollower::Update() {
    const Path* path = spline.Get();
    // Once the fraction reaches 1 the object is no longer repositioned, until SetPercent moves it
    // back.
    if (!follow || !path || percent_ >= 1) return;
    const float length = path->Length() * path->transform().lossyScale().x;
    if (length <= 0) return;
    // At speed 2 with a frame of 0.5 seconds and a length of 10, the fraction grows by 0.1.
    SetPercent(percent_ + static_cast<double>(followSpeed * Time::deltaTime() / length));
}

void PathFollower::Load(const TemplateReader& values) {
    using F = engine::Fields<PathFollower>;
    static constexpr engine::Field<PathFollower> kFields[] = {
        F::Value<&PathFollower::spline>("spline"),
        F::Value<&PathFollower::follow>("follow"),
        F::Value<&PathFollower::followSpeed>("followSpeed"),
        F::Value<&PathFollower::startPosition>("startPosition"),
    };
    engine::LoadFields(values, *this, kFields);
    // Clamped after the fields are read; this sets the fraction without moving the object.
    percent_ = std::clamp(startPosition, 0.0, 1.0);
}

}  // namespace engine

SPINDREL_REGISTER_COMPONENT(engine::PathFollower)
