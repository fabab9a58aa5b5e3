/*
 * Checks how a remote text becomes a price: RemotePriceOr returns the number when the text is a
 * whole number from 0 that fits int64_t, and otherwise hands back the current price, here 40, and
 * logs one line with the key.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "config/remote_price.h"
#include "platform/test_support.h"

namespace {

using Spindrel::RemotePriceOr;

TEST(RemotePriceTest, APriceTextReplacesTheCurrentPriceSilently) {
    struct Case {
        const char* text;
        int64_t price;
    } cases[] = {
        {"2500", 2500}, {"0", 0}, {" 75 ", 75}, {"+12", 12}, {"9223372036854775807", INT64_MAX},
    };
    for (const Case& c : cases) {
        platform::test::LogCapture log;
        EXPECT_EQ(RemotePriceOr("nextLevelCost", c.text, 40), c.price) << c.text;
        EXPECT_EQ(log.All(), "") << c.text;
    }
}

TEST(RemotePriceTest, AnyOtherTextKeepsTheCurrentPriceAndSaysWhy) {
    // The long number is INT64_MAX plus one, so it fails on range although its syntax is fine.
    for (const char* text : {"", "-1", "12.5", "1e3", "free", "9223372036854775808", "10 20"}) {
        platform::test::LogCapture log;
        EXPECT_EQ(RemotePriceOr("expandAreaPrice", text, 40), 40) << text;
        EXPECT_EQ(log.All(), "expandAreaPrice: '" + std::string(text) +
                                 "' is no 64-bit whole number from 0; the price stays 40\n");
    }
}

}  // namespace
