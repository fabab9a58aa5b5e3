#pragma once

#include <filesystem>
#include <string>

namespace sim {

// An output written into a temporary file beside its target and renamed over it only when the
// run has succeeded, so that a failed run leaves the earlier file as it was. The temporary file
// is removed unless committed.
class OutputFile {
public:
    OutputFile() = default;
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Creates the temporary file, empty, so that a bad path fails before the run. False, with
    // `error` naming the target, when it cannot be made.
    bool Open(const std::string& target, std::string& error);
    bool IsOpen() const { return !temp_.empty(); }
    const std::filesystem::path& TempPath() const { return temp_; }
    // Puts the file in its target's place. False, with `error` set, when that fails.
    bool Commit(std::string& error);

private:
    std::filesystem::path target_;
    std::filesystem::path temp_;  // empty: not open, or committed
};

}  // namespace sim
