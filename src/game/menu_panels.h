#pragma once

#include <vector>

#include "engine/object.h"

namespace Spindrel {

// The panels and pop-ups open now, each known by one object of its own. The menu flag is a
// read of "any open"; a panel destroyed while open counts as closed.
class MenuPanels {
public:
    // Opening an open panel, or closing a closed one, changes nothing.
    void Open(const engine::Object& panel);
    void Close(const engine::Object& panel);

    bool IsOpen(const engine::Object& panel) const;
    bool IsAnyOpen() const;

private:
    void DropDestroyed();

    std::vector<engine::Handle<const engine::Object>> _open;
};

}  // namespace Spindrel
