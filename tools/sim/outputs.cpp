#include "sim/outputs.h"
#include "sim/host_names.h"

#include <iostream>

#include "host/files.h"

namespace sim {

bool Outputs::Open(const Options& options, std::string& error) {
    auto open = [&](const std::string& path, std::ofstream& out) {
        return path.empty() || OpenOutput(path, out, error);
    };
    return open(options.reportFile, report) && open(options.csvFile, csv) &&
           open(options.plotFile, plot);
}

bool Outputs::Write(const nlohmann::ordered_json& json, const std::vector<Sample>& samples,
                    std::string& error) {
    std::ostream& out = report.is_open() ? static_cast<std::ostream&>(report) : std::cout;
    out << ReportText(json);
    if (csv.is_open()) WriteCsv(samples, csv);
    if (plot.is_open()) WriteSvgPlot(samples, plot);
    out.flush();
    bool isGood = out.good() && (!csv.is_open() || csv.flush().good()) &&
                  (!plot.is_open() || plot.flush().good());
    if (!isGood) error = "the report or a chart file could not be written completely";
    return isGood;
}

}  // namespace sim
