#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

// A flat ring, or a disc when its thickness is 0, in the object's xy plane, drawn from the start
// angle to the end angle (radians, counter-clockwise from the object's +x).
class RingShape : public ComponentOf<RingShape> {
public:
    float radius = 0.5f;     // world units, to the middle of the band
    float thickness = 0.1f;  // width of the band; 0 fills the disc
    Color color;
    float angleRadiansStart = 0;
    float angleRadiansEnd = 2 * kPi;

    void Load(const TemplateReader& values) override;
};

}  // namespace engine
