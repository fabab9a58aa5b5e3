/*
 * Checks the parameter list that goes with analytics events: entries keep the order in which their
 * keys were first set, and setting a key again replaces its value, even with one of another kind.
 */
#include <gtest/gtest.h>

#include <string>

#include "services/params.h"

namespace {

using platform::ParamValue;
using Spindrel::Params;

TEST(ParamsTest, KeepsTheOrderOfFirstSettingAndReplacesInPlace) {
    Params params = Params::New()
                        .Set("upgrade_name", "merge")
                        .Set("value", 3)
                        .Set("current_money", 12.5)
                        .Set("value", 4);
    // Four calls but three keys: the second "value" turns 3 into 4 at index 1 instead of adding an
    // entry at the end.
    ASSERT_EQ(params.Entries().size(), 3u);
    EXPECT_EQ(params.Entries()[0],
              (Params::Entry{"upgrade_name", ParamValue(std::string("merge"))}));
    EXPECT_EQ(params.Entries()[1], (Params::Entry{"value", ParamValue(int32_t{4})}));
    EXPECT_EQ(params.Entries()[2], (Params::Entry{"current_money", ParamValue(12.5)}));
}

TEST(ParamsTest, ReplacingMayChangeTheValueKind) {
    Params params;
    params.Set("source", 1).Set("source", "shop");
    ASSERT_EQ(params.Entries().size(), 1u);
    EXPECT_EQ(params.Entries()[0].second, ParamValue(std::string("shop")));
}

}  // namespace
