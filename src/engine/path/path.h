#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

// A smooth path through control points given in its object's own space (a Catmull-Rom curve
// that passes through every point). Positions along it are fractions of its length, so equal
// steps of the fraction cover equal distances.
class Path : public ComponentOf<Path> {
public:
    // Local to the object; a path needs at least two.
    void SetPoints(std::vector<Vec3> points);
    const std::vector<Vec3>& points() const { return points_; }

    // World position at `percent` (clamped to 0..1) of the length.
    Vec3 EvaluatePosition(double percent) const;
    // Length in local units, measured along the curve.
    float Length() const { return lengths_.empty() ? 0 : lengths_.back(); }

    void Load(const TemplateReader& values) override;

private:
    static constexpr int kSamplesPerSegment = 16;

    Vec3 CurvePoint(float t) const;  // t from 0 to the segment count
    void Measure();

    std::vector<Vec3> points_;
    std::vector<float> lengths_;  // arc length at each sample, kSamplesPerSegment per segment
};

}  // namespace engine
