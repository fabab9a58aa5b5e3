#include <memory>

#include <gtest/gtest.h>

#include "engine/object.h"
#include "game/menu_panels.h"

namespace {

using Spindrel::MenuPanels;

struct Panel : engine::Object {};

TEST(MenuPanelsTest, AnyIsOpenUntilTheLastOpenPanelCloses) {
    MenuPanels panels;
    Panel menu;
    Panel offer;
    EXPECT_FALSE(panels.IsAnyOpen());

    panels.Open(menu);
    panels.Open(offer);
    panels.Open(offer);  // opened twice, closed once
    panels.Close(offer);
    EXPECT_TRUE(panels.IsAnyOpen());
    EXPECT_TRUE(panels.IsOpen(menu));
    EXPECT_FALSE(panels.IsOpen(offer));

    panels.Close(offer);  // not open: nothing changes
    EXPECT_TRUE(panels.IsOpen(menu));
    panels.Close(menu);
    EXPECT_FALSE(panels.IsAnyOpen());
}

TEST(MenuPanelsTest, APanelDestroyedWhileOpenCountsAsClosed) {
    MenuPanels panels;
    auto settings = std::make_unique<Panel>();
    panels.Open(*settings);
    settings.reset();
    EXPECT_FALSE(panels.IsAnyOpen());

    Panel next;  // may take the dead panel's slot, never its place in the set
    EXPECT_FALSE(panels.IsOpen(next));
    panels.Open(next);
    panels.Close(next);
    EXPECT_FALSE(panels.IsAnyOpen());
}

}  // namespace
