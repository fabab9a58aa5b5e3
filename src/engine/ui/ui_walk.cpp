/*
 * Turns the object hierarchy into flat lists: the canvases of a world from bottom to top, and the
 * nodes of one canvas in draw order. CollectNodes starts with the canvas node and descends depth
 * first, each ChildNode taking its space, clip and group state from its parent's node. The node
 * lists come from one shared spare buffer, borrowed before a walk and returned after it.
 */
#include "engine/ui/ui_walk.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/world.h"

namespace engine {
namespace {

void CollectFrom(GameObject& object, std::vector<Canvas*>& out) {
    if (!object.activeInHierarchy()) return;
    Canvas* canvas = object.GetComponent<Canvas>();
    if (canvas && canvas->isActiveAndEnabled()) {
        // upper_bound puts a canvas after those of equal order: with orders 0 and 5 listed,
        // another 0 goes between them.
        auto above = [](int order, const Canvas* c) { return order < c->sortingOrder; };
        out.insert(std::upper_bound(out.begin(), out.end(), canvas->sortingOrder, above), canvas);
    }
    // Children are searched below a disabled canvas too, so an enabled canvas nested in it is
    // still listed.
    for (const auto& child : object.children())
        CollectFrom(*child, out);
}

bool IsClipping(const GameObject& object) {
    const ScrollRect* scroll = object.GetComponent<ScrollRect>();
    return scroll && scroll->enabled();
}

void CollectChildren(std::size_t parentAt, std::vector<UINode>& out) {
    // Nodes are reached by index: `out` moves as it grows.
    const GameObject& parent = out[parentAt].object;
    for (const auto& child : parent.children()) {
        // A nested canvas is an overlay of its own, walked when its turn comes.
        if (!child->activeInHierarchy() || child->GetComponent<Canvas>()) continue;
        out.push_back(ChildNode(*child, out[parentAt]));
        CollectChildren(out.size() - 1, out);
    }
}

std::vector<UINode> spareNodes;

}  // namespace

namespace detail {

std::vector<UINode> BorrowNodeList() {
    // The move leaves the spare empty, so a walk begun before this one ends gets separate storage.
    std::vector<UINode> nodes = std::move(spareNodes);
    nodes.clear();
    return nodes;
}

void ReturnNodeList(std::vector<UINode> nodes) {
    if (nodes.capacity() > spareNodes.capacity()) spareNodes = std::move(nodes);
}

void CollectNodes(Canvas& canvas, std::vector<UINode>& out) {
    out.push_back(CanvasNode(canvas));
    CollectChildren(out.size() - 1, out);
}

}  // namespace detail

void CollectCanvases(World& world, std::vector<Canvas*>& out) {
    out.clear();
    for (Scene* scene : {&world.activeScene(), &world.persistentScene()}) {
        for (const auto& root : scene->roots())
            CollectFrom(*root, out);
    }
}

UINode CanvasNode(Canvas& canvas) {
    GameObject& object = canvas.gameObject();
    UISpace space = CanvasSpace(canvas);
    UIRect rect = space.Rect();
    return {object, space, rect, rect, GroupStateOf(object), IsClipping(object)};
}

UINode ChildNode(GameObject& child, const UINode& parent) {
    const RectTransform* placement = child.GetComponent<RectTransform>();
    UISpace space = placement ? ChildSpace(parent.space, *placement) : parent.space;
    // A scroll view's rectangle narrows its children's clip but not its own.
    UIRect clip = parent.isClippingChildren ? Intersect(parent.clip, parent.rect) : parent.clip;
    return {child, space, space.Rect(), clip, ApplyGroups(child, parent.group), IsClipping(child)};
}

}  // namespace engine
