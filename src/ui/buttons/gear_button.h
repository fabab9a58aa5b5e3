#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Spindrel::UI {

// The buy button of one board: buys a gear with money at the level it shows, drawn in advance.
class GearButton : public engine::ComponentOf<GearButton> {
public:
    int32_t index = 1;                   // board of the button, passed on to the gear buying
    int32_t level = 1;                   // of the next bought gear
    std::vector<std::string> gearIcons;  // picture of each level, entry level - 1
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Label> levelText;

    // Template values: "index", "level", "gearIcons", "icon", "levelText".
    void Load(const engine::TemplateReader& values) override;
    void Awake() override;
    void Start() override;

    // Draws and shows the level of the next bought gear.
    void AssignLevel();

private:
    void OnPress();
};

}  // namespace Spindrel::UI
