/*
 * Turns one mesh renderer into flat, shaded 2D commands in a depth queue. `AddMesh` drops a mesh
 * whose position is out of view, gathers colour, edge width and a painter into one context, and
 * picks a paint function by the start of the shape's name. The paint functions build a plane frame
 * or box faces from the transform and project them. A mesh's commands share one depth, that of its
 * position, so marks are added after the shape they lie on.
 */
#include "app/mesh_commands.h"

#include <algorithm>
#include <cmath>

#include "app/box_faces.h"
#include "app/draw_color.h"
#include "app/gear_outline.h"
#include "app/loot_shapes.h"
#include "app/plane_shapes.h"
#include "engine/game_object.h"
#include "engine/visual/mesh_filter.h"

namespace app {
namespace {

using engine::Vec2;

constexpr float kEdgeShade = 0.6f;
constexpr float kGearHubRadius = 0.17f;
constexpr float kGearAxleRadius = 0.06f;
constexpr float kStripeShade = 0.7f;
// Bounds the polygons a long, thin belt can cost.
constexpr int kMaxStripes = 48;
// Box face frames measure from the middle of a face to its sides, hence corners at ±1. `kUnitQuad`
// is for frames taken from a transform, where `u` and `v` are whole local units.
constexpr Vec2 kQuad[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
constexpr Vec2 kUnitQuad[] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

// What the paint functions work from. It holds references, so it must not outlive the `AddMesh`
// call that builds it.
struct MeshContext {
    const SceneView& view;
    const engine::MeshRenderer& renderer;
    const engine::Transform& transform;
    PlanePainter painter;
    Rgba color;
    float edgeWidth;  // pixels
};

// Reads a material slot the renderer may not have: a gear with a single material gets a hub shaded
// from its own colour.
Rgba MaterialColor(const engine::MeshRenderer& renderer, std::size_t index, Rgba fallback) {
    if (index >= renderer.materials.size()) return fallback;
    return ToRgba(renderer.materials[index].color);
}

// Needs the full shape name, because the teeth are worked out from it. Wheel, hub and axle have
// the same depth, so they are added from the largest to the smallest.
void PaintGear(const MeshContext& mesh, std::string_view kind) {
    PlaneFrame frame = FrameOf(mesh.transform, LocalPlane::XZ);
    Rgba edge = Shade(mesh.color, kEdgeShade);
    mesh.painter.Outline(frame, GearOutline(GearTeeth(kind)), mesh.color, edge, mesh.edgeWidth);
    Rgba hub = MaterialColor(mesh.renderer, 1, Shade(mesh.color, 0.85f));
    mesh.painter.Disc(frame, kGearHubRadius, hub, edge, mesh.edgeWidth);
    mesh.painter.Disc(frame, kGearAxleRadius, Shade(mesh.color, 0.4f), {}, 0);
}

ShapeLook LookOf(const MeshContext& mesh) {
    return {mesh.color, Shade(mesh.color, kEdgeShade), mesh.edgeWidth};
}

void PaintDisc(const MeshContext& mesh, std::string_view) {
    PlaneFrame frame = FrameOf(mesh.transform, LocalPlane::XZ);
    mesh.painter.Disc(frame, 0.5f, mesh.color, Shade(mesh.color, kEdgeShade), mesh.edgeWidth);
}

void PaintCoin(const MeshContext& mesh, std::string_view kind) {
    PaintDisc(mesh, kind);
    CoinFace(mesh.painter, FrameOf(mesh.transform, LocalPlane::XZ), LookOf(mesh));
}

void PaintGem(const MeshContext& mesh, std::string_view) {
    Gem(mesh.painter, FrameOf(mesh.transform, LocalPlane::XY), LookOf(mesh));
}

// A ball looks round from every side: a circle square to the view.
void PaintBall(const MeshContext& mesh, std::string_view) {
    engine::Vec3 scale = mesh.transform.lossyScale();
    // Absolute values let a mirrored axis count by its size: a scale of (1, -2, 1) gives 2, so at
    // 50 pixels per unit the radius is 0.5 * 2 * 50 = 50 pixels.
    float largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    engine::Vec3 center = mesh.transform.position();
    float radius = 0.5f * largest * mesh.view.PixelsPerUnit(center);
    mesh.painter.queue.Add(mesh.painter.depth,
                           CircleCommand{mesh.view.Project(center).point, radius, mesh.color,
                                         Shade(mesh.color, kEdgeShade), mesh.edgeWidth});
}

void PaintQuad(const MeshContext& mesh, std::string_view) {
    PlaneFrame frame = FrameOf(mesh.transform, LocalPlane::XY);
    mesh.painter.Outline(frame, kUnitQuad, mesh.color, Shade(mesh.color, kEdgeShade),
                         mesh.edgeWidth);
}

// Draws the faces that look at the camera; returns the one that looks at it most squarely.
const BoxFace* PaintBoxFaces(const MeshContext& mesh, const std::array<BoxFace, 6>& faces) {
    const BoxFace* front = nullptr;
    float bestFacing = 0;
    for (const BoxFace& face : faces) {
        float facing = mesh.view.Facing(face.frame.origin, face.normal);
        // Faces turned away or seen edge-on are dropped. Those left belong to a convex box and
        // cannot cover one another, so they need no sorting.
        if (facing <= 0) continue;
        Rgba fill = Shade(mesh.color, FaceShade(face.normal));
        mesh.painter.Outline(face.frame, kQuad, fill, Shade(fill, kEdgeShade), 1);
        // Strictly greater, so of two faces seen equally squarely the earlier one wins. When no
        // face looks at the camera the result stays null and callers add no marks.
        if (facing > bestFacing) {
            front = &face;
            bestFacing = facing;
        }
    }
    return front;
}

void PaintBox(const MeshContext& mesh, std::string_view) {
    PaintBoxFaces(mesh, BoxFaces(mesh.transform));
}

using FaceMarks = void (*)(const PlanePainter&, const PlaneFrame&, const ShapeLook&);

// A box with marks on the face that looks at the camera most squarely.
void PaintMarkedBox(const MeshContext& mesh, FaceMarks marks) {
    const auto faces = BoxFaces(mesh.transform);  // the front face points into these
    if (const BoxFace* front = PaintBoxFaces(mesh, faces)) {
        marks(mesh.painter, front->frame, LookOf(mesh));
    }
}

void PaintNote(const MeshContext& mesh, std::string_view) {
    PaintMarkedBox(mesh, NoteFace);
}

void PaintBar(const MeshContext& mesh, std::string_view) {
    PaintMarkedBox(mesh, BarFace);
}

void PaintPipe(const MeshContext& mesh, std::string_view) {
    PaintMarkedBox(mesh, PipeFace);
}

// The bank stands flat in the plane of its box's front side.
void PaintPiggy(const MeshContext& mesh, std::string_view) {
    const std::array<BoxFace, 6> faces = BoxFaces(mesh.transform);
    // Borrows only the choice of side from the box; the faces themselves are not drawn.
    const BoxFace* front = nullptr;
    float bestFacing = 0;
    for (const BoxFace& face : faces) {
        float facing = mesh.view.Facing(face.frame.origin, face.normal);
        if (facing > bestFacing) {
            front = &face;
            bestFacing = facing;
        }
    }
    if (!front) return;
    // Face frames hold half sides while `Piggy` draws within ±0.5, so doubled axes make the shape
    // fill the face.
    const PlaneFrame half{front->frame.origin, front->frame.u * 2, front->frame.v * 2};
    Piggy(mesh.painter, half, LookOf(mesh));
}

// `floor` wraps negative values into the same 0..1 run: -0.25 gives 0.75, so a belt scrolling
// backwards moves evenly through zero.
float Fraction(float value) {
    return value - std::floor(value);
}

// Stripes across the longer side of a face, one period per unit of texture offset.
void PaintStripes(const MeshContext& mesh, const BoxFace& face) {
    bool isAlongU = face.frame.u.Length() >= face.frame.v.Length();
    float along = std::max(face.frame.u.Length(), face.frame.v.Length());
    float across = std::min(face.frame.u.Length(), face.frame.v.Length());
    // A face with no width would make the ratio below divide by zero.
    if (across <= 0) return;
    // One period is about as long as the face is wide: a 4 by 1 face gets 4 stripes, each period
    // 0.5 long in face coordinates.
    int stripes = std::clamp(static_cast<int>(std::lround(along / across)), 1, kMaxStripes);
    Vec2 offset = mesh.renderer.GetTextureOffset(engine::MeshRenderer::kBaseMap);
    // Whole units of offset shift the pattern by whole periods and can be dropped. Summing the
    // axes lets either one move the stripes.
    float phase = Fraction(offset.x + offset.y);
    Rgba color = Shade(Shade(mesh.color, FaceShade(face.normal)), kStripeShade);
    float period = 2.0f / static_cast<float>(stripes);  // the face runs -1..1
    // Starts one period early to catch the stripe entering at the near end. With 4 stripes and
    // phase 0.75, i = -1 is cut to -1..-0.875 and i = 3 to 0.875..1, two parts that make up one
    // whole stripe.
    for (int i = -1; i < stripes; ++i) {
        float from = std::max(-1.0f, -1 + (static_cast<float>(i) + phase) * period);
        float to = std::min(1.0f, -1 + (static_cast<float>(i) + phase + 0.5f) * period);
        // At phases up to 0.5 the early stripe lies wholly before the face and is cut to nothing.
        if (to <= from) continue;
        Vec2 quad[4];
        for (std::size_t k = 0; k < 4; ++k) {
            // The corner's x picks the stripe's start or end and its y spans the full width; the
            // two swap places when `v` is the longer side.
            float s = kQuad[k].x < 0 ? from : to;
            quad[k] = isAlongU ? Vec2{s, kQuad[k].y} : Vec2{kQuad[k].y, s};
        }
        mesh.painter.Outline(face.frame, quad, color, {}, 0);
    }
}

void PaintBelt(const MeshContext& mesh, std::string_view) {
    std::array<BoxFace, 6> faces = BoxFaces(mesh.transform);
    if (const BoxFace* front = PaintBoxFaces(mesh, faces)) PaintStripes(mesh, *front);
}

using MeshPainter = void (*)(const MeshContext&, std::string_view);
struct MeshPainterEntry {
    std::string_view prefix;
    MeshPainter paint;
};
constexpr MeshPainterEntry kPainters[] = {
    {"gear", PaintGear},   {"cube", PaintBox},  {"box", PaintBox},     {"cylinder", PaintDisc},
    {"disc", PaintDisc},   {"coin", PaintCoin}, {"sphere", PaintBall}, {"belt", PaintBelt},
    {"gem", PaintGem},     {"note", PaintNote}, {"bar", PaintBar},     {"pipe", PaintPipe},
    {"piggy", PaintPiggy},
};

// Takes the first entry whose prefix fits, so a name may carry a suffix. An entry that extends an
// existing prefix must stand before it in the table, or it is never reached.
MeshPainter PainterFor(std::string_view kind) {
    for (const MeshPainterEntry& entry : kPainters) {
        if (kind.starts_with(entry.prefix)) return entry.paint;
    }
    return PaintQuad;
}

}  // namespace

// A filter with an empty shape counts as no filter.
std::string_view MeshShapeOf(const engine::MeshRenderer& renderer) {
    const auto* filter = renderer.GetComponent<engine::MeshFilter>();
    return filter && !filter->shape.empty() ? filter->shape : renderer.meshKind;
}

void AddMesh(const SceneView& view, const engine::MeshRenderer& renderer, DepthQueue& queue) {
    const engine::Transform& transform = renderer.transform();
    Projected center = view.Project(transform.position());
    if (!view.IsInView(center.depth)) return;
    // 0.03 world units held to 1..3 pixels: 50 pixels per unit gives 1.5, while 20 gives 0.6,
    // raised to 1.
    float edgeWidth = std::clamp(0.03f * view.PixelsPerUnit(transform.position()), 1.0f, 3.0f);
    MeshContext mesh{view,
                     renderer,
                     transform,
                     PlanePainter{view, queue, center.depth},
                     ToRgba(renderer.material().color),
                     edgeWidth};
    std::string_view kind = MeshShapeOf(renderer);
    PainterFor(kind)(mesh, kind);
}

}  // namespace app
