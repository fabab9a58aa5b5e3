#pragma once

#include "engine/component.h"
#include "engine/object.h"

namespace engine {

class Path;

// Moves its object along a Path: each update, while `follow` is on, by `followSpeed` world
// units per second of game time, stopping at the path's end.
class PathFollower : public ComponentOf<PathFollower> {
public:
    Handle<Path> spline;
    bool follow = false;
    float followSpeed = 0;     // world units per second
    double startPosition = 0;  // fraction of the path where a ride starts

    // Puts the object at that fraction (clamped to 0..1) of the path at once.
    void SetPercent(double percent);
    double percent() const { return percent_; }

    void Load(const TemplateReader& values) override;
    void Update() override;

private:
    void Place();

    double percent_ = 0;
};

}  // namespace engine
