/*
 * Keeps a toggle's value and its check mark in step, since both setters end in ShowState.
 */
#include "engine/ui/toggle.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/template_reader.h"
#include "engine/ui/image.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    if (value == isOn_) return;
    // Value and mark change before the listeners run, so a listener that asks isOn gets the new
    // value.
    SetIsOnWithoutNotify(value);
    onValueChanged.Invoke(value);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn_ = value;
    ShowState();
}

void Toggle::ShowState() {
    if (Image* mark = graphic.Get()) mark->SetEnabled(isOn_);
}

void Toggle::Load(const TemplateReader& values) {
    LoadSelectable(values);
    // Set without notifying; Awake then brings the mark into line.
    values.Read("isOn", isOn_);
    values.Read("graphic", graphic);
}

}  // namespace engine

SPINDREL_REGISTER_COMPONENT(engine::Toggle)
