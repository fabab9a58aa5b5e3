#pragma once

#include <vector>

#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_space.h"

namespace engine {

class World;

// One active object of a canvas as the draw-order walk reaches it.
struct UINode {
    GameObject& object;
    UISpace space;
    UIRect rect;  // space.Rect()
    UIRect clip;  // the part of the screen it may cover
    UIGroupState group;
    bool isClippingChildren;  // a scroll view: its children stay inside its rectangle
};

// Active, enabled canvases of both scenes, bottom first: by sorting order, then hierarchy
// order. Fills `out`, reusing its storage.
void CollectCanvases(World& world, std::vector<Canvas*>& out);

UINode CanvasNode(Canvas& canvas);
UINode ChildNode(GameObject& child, const UINode& parent);

namespace detail {
template <class Visit>
void WalkChildren(const UINode& node, Visit& visit) {
    for (const auto& child : node.object.children()) {
        // A nested canvas is an overlay of its own, walked when its turn comes.
        if (!child->activeInHierarchy() || child->GetComponent<Canvas>()) continue;
        UINode childNode = ChildNode(*child, node);
        visit(static_cast<const UINode&>(childNode));
        WalkChildren(childNode, visit);
    }
}
}  // namespace detail

// Visits the canvas and its active objects in draw order, each before its children and after
// its earlier siblings, so later visits lie on top. `visit` must not change the hierarchy.
template <class Visit>
void WalkCanvas(Canvas& canvas, Visit&& visit) {
    UINode root = CanvasNode(canvas);
    visit(static_cast<const UINode&>(root));
    detail::WalkChildren(root, visit);
}

}  // namespace engine
