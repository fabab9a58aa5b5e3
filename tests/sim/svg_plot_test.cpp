/*
 * Checks that sim::WriteSvgPlot thins a long run without losing its peaks and leaves a short run
 * whole, by counting points in the SVG text it writes.
 */
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sim/samples.h"

namespace {

std::string Plot(const std::vector<sim::Sample>& samples) {
    std::ostringstream out;
    sim::WriteSvgPlot(samples, out);
    return out.str();
}

// The points of the money line, the first polyline.
std::size_t MoneyPoints(const std::string& svg) {
    // The 8 is the length of points=", so the slice starts at the first coordinate. Each "x,y"
    // pair has one comma, so commas count points.
    const std::size_t from = svg.find("points=\"") + 8;
    const std::string points = svg.substr(from, svg.find('"', from) - from);
    return static_cast<std::size_t>(std::count(points.begin(), points.end(), ','));
}

TEST(SvgPlotTest, AWeekOfSamplesKeepsAPointBudgetAndItsSpikes) {
    std::vector<sim::Sample> week;
    // Seven days of 86400 seconds, both ends included: 604801 samples.
    for (int second = 0; second <= 604800; ++second) {
        week.push_back({double(second), second % 2 ? 10.0 : 20.0, 1, 1, 1});
    }
    week[300000].money = 1e6;  // one spike among the seesaw

    const std::string svg = Plot(week);

    EXPECT_LT(MoneyPoints(svg), 4000u);
    EXPECT_NE(svg.find(",50.0 "), std::string::npos) << "the spike reaches the panel's top";
}

TEST(SvgPlotTest, AShortRunKeepsEverySample) {
    std::vector<sim::Sample> minute;
    for (int second = 0; second <= 60; ++second) {
        minute.push_back({double(second), double(second), 1, 1, 1});
    }
    // 61 samples, so 61 points.
    EXPECT_EQ(MoneyPoints(Plot(minute)), minute.size());
}

}  // namespace
