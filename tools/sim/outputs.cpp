/*
 * Opens the files a run was asked for and fills them at its end. Open has to come first, because
 * Write decides what to produce by which streams are open. The temporary files are committed only
 * after the streams have flushed without error.
 */
#include "sim/outputs.h"

#include <iostream>

#include "sim/files.h"

namespace sim {

// An empty path counts as success and leaves its stream closed. The chain stops at the first
// failure, so `error` keeps that file's message.
bool Outputs::Open(const Options& options, std::string& error) {
    auto open = [&](const std::string& path, OutputFile& file, std::ofstream& out) {
        return path.empty() ||
               (file.Open(path, error) && OpenOutput(file.TempPath().string(), out, error));
    };
    return open(options.reportFile, reportFile, report) && open(options.csvFile, csvFile, csv) &&
           open(options.plotFile, plotFile, plot) && open(options.exportFile, exportFile, exported);
}

bool Outputs::Write(const nlohmann::ordered_json& json, const std::vector<Sample>& samples,
                    const std::string& exportText, std::string& error) {
    std::ostream& out = report.is_open() ? static_cast<std::ostream&>(report) : std::cout;
    out << ReportText(json);
    if (csv.is_open()) WriteCsv(samples, csv);
    if (plot.is_open()) WriteSvgPlot(samples, plot);
    if (exported.is_open()) exported << exportText;
    // Buffered text may meet a full disk only when flushed, so the streams are tested after it.
    out.flush();
    bool isGood = out.good() && (!csv.is_open() || csv.flush().good()) &&
                  (!plot.is_open() || plot.flush().good()) &&
                  (!exported.is_open() || exported.flush().good());
    if (!isGood) {
        error = "the report or a chart file could not be written completely";
        return false;
    }
    // Commit returns true for a file that was never opened.
    return reportFile.Commit(error) && csvFile.Commit(error) && plotFile.Commit(error) &&
           exportFile.Commit(error);
}

}  // namespace sim
