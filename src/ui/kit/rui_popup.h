#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/object.h"
#include "ui/kit/rui_popup_child.h"

namespace Spindrel::UI {

// The registry of the pop-ups below it. On its first frame it shuts every one down and takes
// it in under its id.
class RUIPopup : public engine::ComponentOf<RUIPopup> {
public:
    static inline std::map<std::string, engine::Handle<RUIPopupChild>, std::less<>> popupList;

    engine::Handle<RUIPopup> m;  // itself
    engine::Handle<RUIPopupChild> activePopup;

    void Awake() override;
    void Start() override;

    static RUIPopupChild* Get(std::string_view panelId);
};

}  // namespace Spindrel::UI
