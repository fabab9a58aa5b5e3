/*
 * Works out the alpha and press flags that canvas groups give an object together. GroupStateOf
 * recurses up to the root, then ApplyGroups lays each object's groups over the inherited state on
 * the way back down; a caller that already holds the parent's state can use ApplyGroups alone.
 */
#include "engine/ui/canvas_group.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/template_reader.h"

namespace engine {

UIGroupState ApplyGroups(const GameObject& object, UIGroupState inherited) {
    for (const auto& component : object.components()) {
        auto* group = dynamic_cast<const CanvasGroup*>(component.get());
        if (!group || !group->isActiveAndEnabled()) continue;
        // Reset before this group's own values go in, so those still count: 0.5 inherited and 0.8
        // here give 0.8, not 0.4.
        if (group->isIgnoringParentGroups) inherited = {};
        inherited.alpha *= group->alpha;
        inherited.isInteractable = inherited.isInteractable && group->isInteractable;
        inherited.isBlockingRaycasts = inherited.isBlockingRaycasts && group->isBlockingRaycasts;
    }
    return inherited;
}

UIGroupState GroupStateOf(const GameObject& object) {
    const GameObject* parent = object.parent();
    return ApplyGroups(object, parent ? GroupStateOf(*parent) : UIGroupState{});
}

void CanvasGroup::Load(const TemplateReader& values) {
    values.Read("alpha", alpha);
    values.Read("isInteractable", isInteractable);
    values.Read("isBlockingRaycasts", isBlockingRaycasts);
    values.Read("isIgnoringParentGroups", isIgnoringParentGroups);
}

}  // namespace engine

SPINDREL_REGISTER_COMPONENT(engine::CanvasGroup)
