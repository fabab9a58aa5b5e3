#pragma once

#include "engine/assets/template_reader.h"
#include "engine/component.h"

namespace engine {

// Takes the "enabled" template value of a component that scenes may start switched off.
inline void ReadEnabled(Component& component, const TemplateReader& values) {
    bool isOn = component.enabled();
    values.Read("enabled", isOn);
    component.SetEnabled(isOn);
}

}  // namespace engine
