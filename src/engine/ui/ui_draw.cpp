#include "engine/ui/ui_draw.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_walk.h"
#include "engine/world.h"

namespace engine {
namespace {

bool IsLockedControl(const GameObject& object, const UIGroupState& group) {
    const Selectable* control = object.GetComponent<Selectable>();
    return control && control->enabled() && !(control->isInteractable && group.isInteractable);
}

void DrawNode(const UINode& node, const std::function<void(const UIDrawItem&)>& draw) {
    // By index up to the count at the start: a draw may add components.
    const auto& components = node.object.components();
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Component* component = components[i].get();
        if (!component->isActiveAndEnabled()) continue;
        UIDrawItem item{&node.object, nullptr, nullptr, node.rect, node.clip, node.space.scale};
        if (auto* image = dynamic_cast<const Image*>(component)) {
            item.image = image;
            item.alpha = image->color.a * node.group.alpha;
            item.isDimmed = IsLockedControl(node.object, node.group);
        } else if (auto* label = dynamic_cast<const Label*>(component)) {
            item.label = label;
            item.alpha = label->color.a * node.group.alpha;
        } else {
            continue;
        }
        draw(item);
    }
}

}  // namespace

void ForEachDrawable(World& world, const std::function<void(const UIDrawItem&)>& draw) {
    // Kept between frames so that drawing allocates nothing; a nested call finds it taken and
    // uses a list of its own.
    static std::vector<Canvas*> spare;
    std::vector<Canvas*> canvases = std::move(spare);
    CollectCanvases(world, canvases);
    for (Canvas* canvas : canvases) {
        WalkCanvas(*canvas, [&draw](const UINode& node) { DrawNode(node, draw); });
    }
    spare = std::move(canvases);
}

}  // namespace engine
