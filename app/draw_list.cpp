/*
 * Flattens the world into one ordered list of draw commands. SceneWalk visits the object trees and
 * hands each known component to its drawing function, which fills one of two depth queues; the
 * queues are then emptied into the list, shapes before texts, and the UI is appended last. Since
 * later commands paint over earlier ones, the order of these calls decides what covers what.
 */
#include "app/draw_list.h"

#include "app/board_pictures.h"
#include "app/depth_queue.h"
#include "app/mesh_commands.h"
#include "app/picture_catalog.h"
#include "app/scene_view.h"
#include "app/shape_commands.h"
#include "app/ui_commands.h"
#include "engine/camera.h"
#include "engine/ui/image.h"
#include "engine/visual/mesh_renderer.h"
#include "engine/visual/particle_effect.h"
#include "engine/visual/rectangle_shape.h"
#include "engine/visual/ring_shape.h"
#include "engine/visual/text_mesh.h"
#include "engine/world.h"

namespace app {
namespace {

constexpr Rgba kWall{0x1d, 0x22, 0x30, 255};  // behind everything the camera sees

// Texts of the scene lie above its shapes, as 3D text does in most engines, so that a level
// number placed a little behind its gear still reads.
struct SceneWalk {
    const SceneView& view;
    const PictureCatalog& pictures;
    double gameTime;
    DepthQueue& queue;
    DepthQueue& texts;

    void Component(const engine::Component& component) const {
        // A disabled component is skipped alone, while an inactive object, in Object below, takes
        // its whole subtree with it.
        if (!component.isActiveAndEnabled()) return;
        if (auto* mesh = dynamic_cast<const engine::MeshRenderer*>(&component)) {
            AddMesh(view, *mesh, queue);
        } else if (auto* text = dynamic_cast<const engine::TextMesh*>(&component)) {
            AddText(view, *text, texts);
        } else if (auto* ring = dynamic_cast<const engine::RingShape*>(&component)) {
            AddRing(view, *ring, queue);
        } else if (auto* rectangle = dynamic_cast<const engine::RectangleShape*>(&component)) {
            AddRectangle(view, *rectangle, queue);
        } else if (auto* effect = dynamic_cast<const engine::ParticleEffect*>(&component)) {
            AddParticles(view, *effect, gameTime, queue);
        } else if (auto* image = dynamic_cast<const engine::Image*>(&component)) {
            // Images under a canvas are passed over here, or they would be queued among the
            // board's shapes as well.
            if (IsOnBoard(*image)) AddBoardPicture(view, *image, pictures, queue);
        }
    }

    // Parents before children, so that among equal depths children lie on top.
    void Object(const engine::GameObject& object) const {
        if (!object.activeInHierarchy()) return;
        for (const auto& component : object.components())
            Component(*component);
        for (const auto& child : object.children())
            Object(*child);
    }
};

void AddScene(engine::World& world, ScreenSize screen, const PictureCatalog& pictures,
              std::vector<DrawCommand>& out) {
    const engine::Camera* camera = engine::Camera::main();
    // Without a main camera the scene adds nothing, but BuildDrawList still goes on to the UI.
    if (!camera) return;
    SceneView view(*camera, screen);
    DepthQueue queue, texts;
    SceneWalk walk{view, pictures, world.time().time, queue, texts};
    // Both scenes share the same queues, so their objects sort against each other by depth; at
    // equal depth the persistent scene's lie on top, being added later.
    for (engine::Scene* scene : {&world.activeScene(), &world.persistentScene()}) {
        for (const auto& root : scene->roots())
            walk.Object(*root);
    }
    PixelRect whole{0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
    // Each queue is sorted by itself, so even a text farther away than a shape is painted after
    // it.
    queue.MoveInto(out, whole);
    texts.MoveInto(out, whole);
}

}  // namespace

DrawList BuildDrawList(engine::World& world, ScreenSize size, const PictureCatalog& pictures) {
    DrawList list{size, kWall, {}};
    AddScene(world, size, pictures, list.commands);
    AddUI(world, size, pictures, list.commands);
    return list;
}

DrawList BuildDrawList(engine::World& world, ScreenSize size) {
    // With an empty catalog, board images take the path for missing pictures and show as
    // rectangles.
    return BuildDrawList(world, size, PictureCatalog{});
}

}  // namespace app
