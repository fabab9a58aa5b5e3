/*
 * Turns control points into a curve that can be walked at even speed. SetPoints stores the points
 * and Measure samples the curve into a table of running lengths; EvaluatePosition searches that
 * table to turn a fraction of the length into a curve parameter. The table must be rebuilt
 * whenever the points change, which is why both happen in SetPoints.
 */
#include "engine/path/path.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "engine/transform.h"

namespace engine {
namespace {

// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the tangents there.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    float t2 = t * t;
    float t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
           0.5f;
}

}  // namespace

void Path::SetPoints(std::vector<Vec3> points) {
    points_ = std::move(points);
    Measure();
}

// The end points are mirrored past the ends, so the curve starts and stops heading along its
// first and last legs.
Vec3 Path::CurvePoint(float t) const {
    const std::size_t segments = points_.size() - 1;
    // At the very end t equals the segment count, so the index is held to the last segment and
    // local becomes 1.
    const std::size_t i = std::min(static_cast<std::size_t>(t), segments - 1);
    const float local = t - static_cast<float>(i);
    const Vec3 p1 = points_[i];
    const Vec3 p2 = points_[i + 1];
    const Vec3 p0 = i > 0 ? points_[i - 1] : p1 * 2 - p2;
    const Vec3 p3 = i + 2 < points_.size() ? points_[i + 2] : p2 * 2 - p1;
    return CatmullRom(p0, p1, p2, p3, local);
}

void Path::Measure() {
    lengths_.clear();
    if (points_.size() < 2) return;
    // Three points make two segments, so 32 samples and, with the leading 0, 33 lengths.
    const int samples = static_cast<int>(points_.size() - 1) * kSamplesPerSegment;
    lengths_.reserve(static_cast<std::size_t>(samples) + 1);
    lengths_.push_back(0);
    Vec3 previous = points_.front();
    for (int s = 1; s <= samples; ++s) {
        Vec3 point = CurvePoint(static_cast<float>(s) / kSamplesPerSegment);
        lengths_.push_back(lengths_.back() + Distance(previous, point));
        previous = point;
    }
}

Vec3 Path::EvaluatePosition(double percent) const {
    if (points_.empty()) return transform().position();
    // Covers a single point and points that all coincide, where there is no length to divide up.
    if (points_.size() < 2 || Length() <= 0) return transform().TransformPoint(points_.front());
    const float wanted = static_cast<float>(std::clamp(percent, 0.0, 1.0)) * Length();
    // Starting at the second entry keeps index at 1 or more, so index - 1 below is valid.
    auto after = std::lower_bound(lengths_.begin() + 1, lengths_.end(), wanted);
    if (after == lengths_.end()) after = lengths_.end() - 1;
    const auto index = static_cast<std::size_t>(after - lengths_.begin());
    const float from = lengths_[index - 1];
    const float span = *after - from;
    // Neighbouring samples can have equal lengths where points repeat, which would divide by zero.
    const float within = span > 0 ? (wanted - from) / span : 0;
    // With index 18 and within 0.5, t is 17.5 / 16 = 1.09375, a little way into the second
    // segment.
    const float t = (static_cast<float>(index - 1) + within) / kSamplesPerSegment;
    return transform().TransformPoint(CurvePoint(t));
}

void Path::Load(const TemplateReader& values) {
    static constexpr Field<Path> kFields[] = {
        {"points",
         [](const TemplateReader& reader, std::string_view key, Path& path) {
             std::vector<Vec3> points;
             reader.Read(key, points);
             if (points.size() == 1) reader.Fail(key, "a path needs at least two points");
             path.SetPoints(std::move(points));
         }},
    };
    LoadFields(values, *this, kFields);
}

}  // namespace engine

SPINDREL_REGISTER_COMPONENT(engine::Path)
