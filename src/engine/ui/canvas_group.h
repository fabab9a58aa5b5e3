#pragma once

#include "engine/component.h"
#include "engine/game_object.h"

namespace engine {

// Fades and locks a whole subtree of the UI. Nested groups multiply their alphas and must all
// allow presses, unless a group ignores the groups above it.
class CanvasGroup : public ComponentOf<CanvasGroup> {
public:
    float alpha = 1;
    bool isInteractable = true;
    bool isBlockingRaycasts = true;  // off: presses pass through the subtree
    bool isIgnoringParentGroups = false;

    void Load(const TemplateReader& values) override;
};

// What the groups on an object and above it make of it together.
struct UIGroupState {
    float alpha = 1;
    bool isInteractable = true;
    bool isBlockingRaycasts = true;
};

// The groups of `object` itself laid over what it inherits.
UIGroupState ApplyGroups(const GameObject& object, UIGroupState inherited);
UIGroupState GroupStateOf(const GameObject& object);

// The alpha an image or label is drawn with: its colour's times its canvas groups'.
template <class Graphic>
float EffectiveAlpha(const Graphic& graphic) {
    return graphic.color.a * GroupStateOf(graphic.gameObject()).alpha;
}

}  // namespace engine
