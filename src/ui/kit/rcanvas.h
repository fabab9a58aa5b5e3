#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/canvas.h"

namespace Spindrel::UI {

// Tells the kit's slide animations how large the interface canvas is. It sits on the canvas
// or below it; the size is taken once, on creation.
//
// Template values: "isEditMode" (unused by the game).
class RCanvas : public engine::ComponentOf<RCanvas> {
public:
    static inline engine::Vec2 canvasSize;  // canvas units

    bool isEditMode = false;
    engine::Handle<engine::Canvas> myCanvas;

    void Load(const engine::TemplateReader& values) override;
    void Awake() override;
};

}  // namespace Spindrel::UI
