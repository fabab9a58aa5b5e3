/*
 * Answers the geometric questions of collision for spheres and boxes at any rotation: bounds,
 * contact between two shapes, and where a ray enters one. FindContact and CastRay pick a routine
 * by the kinds of the shapes. Box work is mostly done in the box's own frame, where its faces lie
 * across the coordinate axes, and the result is turned back to world space. The functions keep no
 * state, and each contact normal points from the second shape towards the first.
 */
#include "engine/physics/shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kTiny = 1e-6f;
// Edge axes of two boxes win only when clearly shallower than a face axis, so that resting
// boxes keep a steady face normal.
constexpr float kEdgeAxisBias = 1e-3f;

float Get(Vec3 v, int i) {
    return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}

// Half the box's extent along a unit axis.
float ProjectedRadius(const Shape& box, Vec3 axis) {
    float r = 0;
    for (int i = 0; i < 3; ++i)
        r += Get(box.halfSize, i) * std::fabs(Dot(box.axes[i], axis));
    return r;
}

// Dot products with the axes undo the rotation only because the axes are unit length and at right
// angles; FromBox is the inverse.
Vec3 ToBox(const Shape& box, Vec3 world) {
    Vec3 d = world - box.center;
    return {Dot(d, box.axes[0]), Dot(d, box.axes[1]), Dot(d, box.axes[2])};
}

Vec3 FromBox(const Shape& box, Vec3 local) {
    return box.center + box.axes[0] * local.x + box.axes[1] * local.y + box.axes[2] * local.z;
}

Vec3 ClampToBox(const Shape& box, Vec3 local) {
    Vec3 h = box.halfSize;
    return {Clamp(local.x, -h.x, h.x), Clamp(local.y, -h.y, h.y), Clamp(local.z, -h.z, h.z)};
}

bool SphereSphere(const Shape& a, const Shape& b, float margin, ShapeContact& out) {
    Vec3 d = a.center - b.center;
    float distance = d.Length();
    float depth = a.radius + b.radius - distance;
    // With a margin of 0.01, a gap of 0.005 gives depth -0.005 and still counts as a contact; a
    // gap of 0.01 or more does not.
    if (depth <= -margin) return false;
    // Coinciding centres give no direction, and dividing by a length near 0 would spoil the
    // normal, so up stands in.
    out.normal = distance > kTiny ? d / distance : Vec3::Up();
    out.depth = depth;
    // The middle of the overlap. Radii of 1 with centres 1.5 apart give depth 0.5 and a point 0.75
    // from b's centre, halfway between the surfaces at 0.5 and 1.
    out.point = b.center + out.normal * (b.radius - depth * 0.5f);
    return true;
}

bool SphereBox(const Shape& sphere, const Shape& box, float margin, ShapeContact& out) {
    Vec3 local = ToBox(box, sphere.center);
    Vec3 closest = ClampToBox(box, local);
    Vec3 outside = local - closest;
    float distance = outside.Length();
    if (distance > kTiny) {
        out.depth = sphere.radius - distance;
        if (out.depth <= -margin) return false;
        Vec3 n = outside / distance;
        // Turns a direction, not a position, so the box's centre is left out, unlike in FromBox.
        out.normal = box.axes[0] * n.x + box.axes[1] * n.y + box.axes[2] * n.z;
        out.point = FromBox(box, closest);
        return true;
    }
    // The centre is inside: leave by the nearest face.
    int axis = 0;
    float room = std::numeric_limits<float>::max();
    for (int i = 0; i < 3; ++i) {
        float r = Get(box.halfSize, i) - std::fabs(Get(local, i));
        if (r < room) {
            room = r;
            axis = i;
        }
    }
    float side = Get(local, axis) < 0 ? -1.0f : 1.0f;
    out.normal = box.axes[axis] * side;
    // The centre must first reach the face and then go a radius beyond it. With half size 1, a
    // centre at 0.8 and radius 0.5, the depth is 0.7, which puts the centre at 1.5.
    out.depth = sphere.radius + room;
    out.point = sphere.center + out.normal * room;
    return true;
}

// Separating axes: three faces of each box, then the nine edge crossings.
bool BoxBox(const Shape& a, const Shape& b, float margin, ShapeContact& out) {
    Vec3 d = a.center - b.center;
    float best = std::numeric_limits<float>::max();
    float bestRank = best;
    Vec3 bestAxis = Vec3::Up();
    // Returns false once the axis separates the boxes, which settles the whole test; true means
    // carry on. The axis of least rank so far is kept as the way out.
    auto test = [&](Vec3 axis, float bias) {
        float length = axis.Length();
        // Parallel edges have a cross product of about zero, which names no axis; the face axes
        // cover that case.
        if (length < kTiny) return true;
        axis = axis / length;
        float along = Dot(d, axis);
        float overlap = ProjectedRadius(a, axis) + ProjectedRadius(b, axis) - std::fabs(along);
        if (overlap <= -margin) return false;
        // The bias affects the ranking only, while the depth reported is the true overlap. A face
        // overlap of 0.1 beats an edge overlap of 0.0995, which ranks as 0.1005.
        if (overlap + bias < bestRank) {
            bestRank = overlap + bias;
            best = overlap;
            bestAxis = along < 0 ? -axis : axis;
        }
        return true;
    };
    for (const Vec3& axis : a.axes) {
        if (!test(axis, 0)) return false;
    }
    for (const Vec3& axis : b.axes) {
        if (!test(axis, 0)) return false;
    }
    for (const Vec3& ea : a.axes) {
        for (const Vec3& eb : b.axes) {
            if (!test(Cross(ea, eb), kEdgeAxisBias)) return false;
        }
    }
    out.normal = bestAxis;
    out.depth = best;
    // One point stands for the whole contact: the average of the points of each box nearest to the
    // other's centre.
    Vec3 onB = FromBox(b, ClampToBox(b, ToBox(b, a.center)));
    Vec3 onA = FromBox(a, ClampToBox(a, ToBox(a, b.center)));
    out.point = (onA + onB) * 0.5f;
    return true;
}

bool RaySphere(const Shape& sphere, const Ray& ray, float& t, Vec3& normal) {
    Vec3 m = ray.origin - sphere.center;
    float c = Dot(m, m) - sphere.radius * sphere.radius;
    float b = Dot(m, ray.direction);
    // An origin inside or on the sphere has c <= 0, and b > 0 means the ray leads away from the
    // centre; both miss.
    if (c <= 0 || b > 0) return false;
    float discriminant = b * b - c;
    if (discriminant < 0) return false;
    // The smaller root of t² + 2bt + c = 0, which is the entry point; this form needs a unit
    // direction. From 3 away, straight at a sphere of radius 1: b = -3, c = 8, t = 3 - 1 = 2.
    t = -b - std::sqrt(discriminant);
    normal = (ray.GetPoint(t) - sphere.center).Normalized();
    return true;
}

bool RayBox(const Shape& box, const Ray& ray, float& t, Vec3& normal) {
    Vec3 origin = ToBox(box, ray.origin);
    bool isInside = true;
    float enter = -std::numeric_limits<float>::max();
    float leave = std::numeric_limits<float>::max();
    int enterAxis = 0;
    float enterSide = 1;
    for (int i = 0; i < 3; ++i) {
        float o = Get(origin, i);
        float h = Get(box.halfSize, i);
        float dir = Dot(ray.direction, box.axes[i]);
        if (std::fabs(o) > h) isInside = false;
        // A ray parallel to this pair of faces never crosses them: it misses if it starts beyond
        // them, else the pair sets no limit. Skipping it also avoids dividing by almost 0.
        if (std::fabs(dir) < kTiny) {
            if (std::fabs(o) > h) return false;
            continue;
        }
        float t0 = (-h - o) / dir;
        float t1 = (h - o) / dir;
        if (t0 > t1) std::swap(t0, t1);
        // The ray is in the box once it has passed the entry face of every pair, so the latest
        // entry counts. From -3 along +x at half size 1, it enters at 2, leaves at 4, and the
        // normal faces -x.
        if (t0 > enter) {
            enter = t0;
            enterAxis = i;
            enterSide = dir > 0 ? -1.0f : 1.0f;
        }
        leave = std::min(leave, t1);
    }
    // Leaving one pair before entering another passes the box by, and a negative entry lies behind
    // the origin.
    if (isInside || enter > leave || enter < 0) return false;
    t = enter;
    normal = box.axes[enterAxis] * enterSide;
    return true;
}

}  // namespace

Aabb Bounds(const Shape& shape, float margin) {
    Vec3 extent;
    if (shape.kind == Shape::Kind::Sphere) {
        extent = Vec3{1, 1, 1} * shape.radius;
    } else {
        // A turned box reaches farther along the world axes than its half sizes: half size 1
        // turned 45° about up reaches about 1.414 along right and forward.
        extent = {ProjectedRadius(shape, Vec3::Right()), ProjectedRadius(shape, Vec3::Up()),
                  ProjectedRadius(shape, Vec3::Forward())};
    }
    extent += Vec3{1, 1, 1} * margin;
    return {shape.center - extent, shape.center + extent};
}

bool FindContact(const Shape& a, const Shape& b, float margin, ShapeContact& out) {
    using Kind = Shape::Kind;
    if (a.kind == Kind::Sphere && b.kind == Kind::Sphere) return SphereSphere(a, b, margin, out);
    if (a.kind == Kind::Box && b.kind == Kind::Box) return BoxBox(a, b, margin, out);
    if (a.kind == Kind::Sphere) return SphereBox(a, b, margin, out);
    // SphereBox takes the sphere first, so its normal pushes b here and must be flipped to push a.
    if (!SphereBox(b, a, margin, out)) return false;
    out.normal = -out.normal;
    return true;
}

bool CastRay(const Shape& shape, const Ray& ray, float maxDistance, float& distance, Vec3& normal) {
    float t = 0;
    bool isHit = shape.kind == Shape::Kind::Sphere ? RaySphere(shape, ray, t, normal)
                                                   : RayBox(shape, ray, t, normal);
    if (!isHit || t > maxDistance) return false;
    distance = t;
    return true;
}

}  // namespace engine
