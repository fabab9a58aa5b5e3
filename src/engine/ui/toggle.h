#pragma once

#include "engine/object.h"
#include "engine/ui/listener_list.h"
#include "engine/ui/selectable.h"

namespace engine {

class Image;

// An on/off switch that flips when pressed.
class Toggle : public ComponentOf<Toggle, Selectable> {
public:
    Handle<Image> graphic;  // the check mark: enabled exactly while the toggle is on
    ListenerList<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Tells the listeners when the value changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void OnPointerDown() override { SetIsOn(!isOn_); }
    void Awake() override { ShowState(); }
    void Load(const TemplateReader& values) override;

private:
    void ShowState();

    bool isOn_ = false;
};

}  // namespace engine
