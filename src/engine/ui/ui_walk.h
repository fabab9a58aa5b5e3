#pragma once

#include <utility>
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
// The canvas and its active objects in draw order. Lists are lent out and given back so that
// walks allocate nothing once warm; a nested walk is lent a list of its own.
std::vector<UINode> BorrowNodeList();
void ReturnNodeList(std::vector<UINode> nodes);
void CollectNodes(Canvas& canvas, std::vector<UINode>& out);
}  // namespace detail

// Visits the canvas and its active objects in draw order, each before its children and after
// its earlier siblings, so later visits lie on top. `visit` may change the hierarchy: the walk
// goes over the objects as they stood when it began, each once.
template <class Visit>
void WalkCanvas(Canvas& canvas, Visit&& visit) {
    std::vector<UINode> nodes = detail::BorrowNodeList();
    detail::CollectNodes(canvas, nodes);
    for (const UINode& node : nodes)
        visit(node);
    detail::ReturnNodeList(std::move(nodes));
}

}  // namespace engine
