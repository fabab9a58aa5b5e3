#pragma once

#include <string>

#include "engine/component.h"

namespace engine {

// The shape a MeshRenderer on the same object draws, by name; game code swaps it.
class MeshFilter : public ComponentOf<MeshFilter> {
public:
    std::string shape;

    void Load(const TemplateReader& values) override;
};

}  // namespace engine
