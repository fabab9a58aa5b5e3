#pragma once

#include <fstream>
#include <string>

#include "sim/options.h"
#include "sim/output_file.h"
#include "sim/report.h"
#include "sim/samples.h"

namespace sim {

// The files a run writes at its end, opened before it starts as temporary files that replace
// their targets only once everything is written.
struct Outputs {
    OutputFile reportFile;  // not open: the report goes to stdout
    OutputFile csvFile;
    OutputFile plotFile;
    OutputFile exportFile;
    std::ofstream report;
    std::ofstream csv;
    std::ofstream plot;
    std::ofstream exported;

    // False, with `error` set, when a file cannot be written.
    bool Open(const Options& options, std::string& error);
    bool HasChart() const { return csv.is_open() || plot.is_open(); }
    // False, with `error` set, when a write failed (a full disk); the targets are then as
    // they were.
    // `exportText` goes to --export.
    bool Write(const nlohmann::ordered_json& report, const std::vector<Sample>& samples,
               const std::string& exportText, std::string& error);
};

}  // namespace sim
