#pragma once

#include <fstream>
#include <string>

#include "sim/options.h"
#include "sim/report.h"
#include "sim/samples.h"

namespace sim {

// The files a run writes at its end, opened before it starts.
struct Outputs {
    std::ofstream report;  // not open: the report goes to stdout
    std::ofstream csv;
    std::ofstream plot;

    // False, with `error` set, when a file cannot be written.
    bool Open(const Options& options, std::string& error);
    bool HasChart() const { return csv.is_open() || plot.is_open(); }
    // False, with `error` set, when a write failed (a full disk).
    bool Write(const nlohmann::ordered_json& report, const std::vector<Sample>& samples,
               std::string& error);
};

}  // namespace sim
