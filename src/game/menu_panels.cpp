/*
 * Tracks open panels as a list of handles compared by object identity, so a panel must close with
 * the same object it opened with.
 */
#include "game/menu_panels.h"

#include <algorithm>

namespace Spindrel {

void MenuPanels::Open(const engine::Object& panel) {
    // Clears out handles of destroyed panels that never called Close, which would otherwise pile
    // up. IsAnyOpen ignores them in any case.
    DropDestroyed();
    if (!IsOpen(panel)) _open.emplace_back(&panel);
}

void MenuPanels::Close(const engine::Object& panel) {
    std::erase_if(_open, [&panel](const auto& open) { return open.Get() == &panel; });
}

bool MenuPanels::IsOpen(const engine::Object& panel) const {
    return std::any_of(_open.begin(), _open.end(),
                       [&panel](const auto& open) { return open.Get() == &panel; });
}

bool MenuPanels::IsAnyOpen() const {
    return std::any_of(_open.begin(), _open.end(), [](const auto& open) { return bool(open); });
}

void MenuPanels::DropDestroyed() {
    std::erase_if(_open, [](const auto& open) { return !open; });
}

}  // namespace Spindrel
