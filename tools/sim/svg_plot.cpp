/*
 * Draws the samples as an SVG chart with one panel per entry of kSeries, stacked over a common
 * time scale. WriteSvgPlot fixes the time axis once and passes it to each panel; DrawPanel scales
 * its own value axis, draws the grid and frame, then streams a thinned polyline. The output is
 * written straight through in document order, so later elements cover earlier ones and the line
 * lies on top of its grid. The samples must be in time order.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "sim/samples.h"

namespace sim {
namespace {

struct Series {
    const char* name;
    const char* color;
    bool isWhole;  // levels: ticks at whole numbers only
    double (*value)(const Sample& s);
};

const Series kSeries[] = {
    {"money", "#2e7d32", false, [](const Sample& s) { return s.money; }},
    {"income per second", "#1565c0", false, [](const Sample& s) { return s.incomePerSecond; }},
    {"best gear level", "#ef6c00", true, [](const Sample& s) { return double(s.bestGearLevel); }},
    {"milestone level", "#6a1b9a", true, [](const Sample& s) { return double(s.milestoneLevel); }},
};

constexpr double kWidth = 900;
constexpr double kLeft = 90;
constexpr double kRight = 20;
constexpr double kTop = 50;
constexpr double kPanelHeight = 150;
constexpr double kGap = 40;
constexpr double kBottom = 60;
constexpr int kTicks = 4;
constexpr double kColumnsPerPixel = 2;

struct Axis {
    double top = 1;
    double step = 1;
};

// A round step (1, 2 or 5 times a power of ten) that covers `maximum` in about kTicks steps.
Axis NiceAxis(double maximum, bool isWhole) {
    // An empty or all-zero series gets an axis from 0 to 1, which avoids the logarithm of 0 here
    // and a division by a zero `top` in the drawing code.
    if (maximum <= 0) return {1, 1};
    // For a maximum of 70, rough is 17.5, power 10 and fraction 1.75, so the step is 20 and the
    // top 80.
    double rough = maximum / kTicks;
    double power = std::pow(10, std::floor(std::log10(rough)));
    double fraction = rough / power;
    double step = (fraction <= 1 ? 1 : fraction <= 2 ? 2 : fraction <= 5 ? 5 : 10) * power;
    // A level maximum of 1 would give a step of 0.5; it becomes 1 here, so no tick falls between
    // two levels.
    if (isWhole) step = std::max(1.0, std::round(step));
    // The tiny subtraction keeps a quotient such as 3.0000000001, off by rounding alone, from
    // adding a whole empty step.
    return {std::ceil(maximum / step - 1e-9) * step, step};
}

// 1500 as 1.5k, 2000000 as 2M: tick labels stay short.
std::string Compact(double value) {
    struct Scale {
        double factor;
        const char* suffix;
    };
    constexpr Scale kScales[] = {{1e12, "T"}, {1e9, "B"}, {1e6, "M"}, {1e3, "k"}, {1, ""}};
    char text[32];
    for (const Scale& scale : kScales) {
        // The last scale takes whatever is left, including 0 and fractions, so `text` is filled
        // for each value.
        if (std::abs(value) >= scale.factor || scale.factor == 1) {
            std::snprintf(text, sizeof text, "%g%s", value / scale.factor, scale.suffix);
            break;
        }
    }
    return text;
}

class SvgWriter {
public:
    explicit SvgWriter(std::ostream& out) : out_(out) {}

    void Line(double x1, double y1, double x2, double y2, const char* stroke) {
        Print("<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"%s\"/>\n", x1, y1, x2,
              y2, stroke);
    }
    // The text goes in without XML escaping, so it must hold no markup characters. `extra` follows
    // a closing quote directly and so has to begin with a space.
    void Text(double x, double y, const char* anchor, const std::string& text,
              const char* extra = "") {
        Print("<text x=\"%.1f\" y=\"%.1f\" text-anchor=\"%s\"%s>%s</text>\n", x, y, anchor, extra,
              text.c_str());
    }
    template <class... Args>
    void Print(const char* format, Args... args) {
        // snprintf cuts a piece off at 255 characters, so long output such as the polyline has to
        // be sent in small parts.
        char text[256];
        std::snprintf(text, sizeof text, format, args...);
        out_ << text;
    }
    std::ostream& out() { return out_; }

private:
    std::ostream& out_;
};

// Long runs have far more samples than the plot has pixels (a week has 604 800): each column
// of `columnSeconds` keeps only its lowest and highest sample, in time order, so the file stays
// small and no spike is lost.
template <class Emit>
void ColumnPoints(const std::vector<Sample>& samples, const Series& series, Emit emit,
                  double columnSeconds) {
    std::size_t first = 0;
    while (first < samples.size()) {
        const double column = std::floor(samples[first].gameTime / columnSeconds);
        std::size_t low = first, high = first, end = first;
        // A column's samples lie side by side because the samples are in time order, so one pass
        // over them is enough.
        for (; end < samples.size() && std::floor(samples[end].gameTime / columnSeconds) == column;
             ++end) {
            // Strict comparisons keep the earliest of equal values, so a flat column has low equal
            // to high and emits a single point.
            if (series.value(samples[end]) < series.value(samples[low])) low = end;
            if (series.value(samples[end]) > series.value(samples[high])) high = end;
        }
        // With the values 5, 9, 2 in one column, low is the third and high the second, so 9 is
        // emitted before 2 and the line never runs back in time.
        emit(samples[std::min(low, high)]);
        if (low != high) emit(samples[std::max(low, high)]);
        first = end;
    }
}

void DrawPanel(SvgWriter& svg, const Series& series, const std::vector<Sample>& samples,
               double panelTop, const Axis& time) {
    double plotWidth = kWidth - kLeft - kRight;
    double bottom = panelTop + kPanelHeight;
    double maximum = 0;
    for (const Sample& s : samples)
        maximum = std::max(maximum, series.value(s));
    Axis axis = NiceAxis(maximum, series.isWhole);
    // Half a step of slack keeps the top tick when repeated addition overshoots slightly, yet is
    // too little to let in another one.
    for (double v = 0; v <= axis.top + axis.step / 2; v += axis.step) {
        // SVG's y grows downwards, so values are subtracted from the bottom edge: with a top of
        // 80, the tick at 20 lies 37.5 above it.
        double y = bottom - v / axis.top * kPanelHeight;
        svg.Line(kLeft, y, kLeft + plotWidth, y, "#e0e0e0");
        svg.Text(kLeft - 6, y + 4, "end", Compact(v));
    }
    for (double t = 0; t <= time.top + time.step / 2; t += time.step) {
        svg.Line(kLeft + t / time.top * plotWidth, panelTop, kLeft + t / time.top * plotWidth,
                 bottom, "#e0e0e0");
    }
    svg.Print(
        "<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" fill=\"none\" "
        "stroke=\"#424242\"/>\n",
        kLeft, panelTop, plotWidth, kPanelHeight);
    svg.Print(
        "<text transform=\"translate(%.1f,%.1f) rotate(-90)\" text-anchor=\"middle\" "
        "font-weight=\"bold\">%s</text>\n",
        kLeft - 62, panelTop + kPanelHeight / 2, series.name);
    // The tag stays open while the points are appended one by one; nothing else may be written
    // until it is closed below.
    svg.Print("<polyline fill=\"none\" stroke=\"%s\" stroke-width=\"2\" points=\"", series.color);
    ColumnPoints(
        samples, series,
        [&](const Sample& s) {
            svg.Print("%.1f,%.1f ", kLeft + s.gameTime / time.top * plotWidth,
                      bottom - series.value(s) / axis.top * kPanelHeight);
        },
        time.top / (plotWidth * kColumnsPerPixel));
    svg.out() << "\"/>\n";
}

// Tick labels under every panel; the axis title under the last one only.
void DrawTimeAxis(SvgWriter& svg, double y, const Axis& time, bool isLast) {
    double plotWidth = kWidth - kLeft - kRight;
    for (double t = 0; t <= time.top + time.step / 2; t += time.step) {
        svg.Text(kLeft + t / time.top * plotWidth, y + 16, "middle", Compact(t));
    }
    if (isLast) svg.Text(kLeft + plotWidth / 2, y + 40, "middle", "game time (s)");
}

}  // namespace

void WriteSvgPlot(const std::vector<Sample>& samples, std::ostream& out) {
    constexpr std::size_t kPanels = std::size(kSeries);
    // Four panels give 50 + 600 + 120 + 60 = 830; the gaps hold the tick labels, and the bottom
    // margin also holds the axis title.
    double height = kTop + kPanels * kPanelHeight + (kPanels - 1) * kGap + kBottom;
    // With no samples the panels are still drawn, with axes from 0 to 1 and lines without points.
    double lastTime = samples.empty() ? 0 : samples.back().gameTime;
    Axis time = NiceAxis(lastTime, false);
    SvgWriter svg(out);
    svg.Print(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.0f\" height=\"%.0f\" "
        "font-family=\"sans-serif\" font-size=\"12\">\n",
        kWidth, height);
    // The percent signs are doubled because Print treats its text as a format even when no
    // arguments follow.
    svg.Print("<rect width=\"100%%\" height=\"100%%\" fill=\"white\"/>\n");
    svg.Text(kWidth / 2, 28, "middle", "Spindrel pacing", " font-size=\"18\"");
    for (std::size_t i = 0; i < kPanels; ++i) {
        double panelTop = kTop + i * (kPanelHeight + kGap);
        DrawPanel(svg, kSeries[i], samples, panelTop, time);
        DrawTimeAxis(svg, panelTop + kPanelHeight, time, i + 1 == kPanels);
    }
    svg.out() << "</svg>\n";
}

}  // namespace sim
