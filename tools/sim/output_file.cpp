#include "sim/output_file.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sim {
namespace fs = std::filesystem;

OutputFile::~OutputFile() {
    std::error_code ec;
    if (!temp_.empty()) fs::remove(temp_, ec);
}

bool OutputFile::Open(const std::string& target, std::string& error) {
    fs::path folder = fs::path(target).parent_path();
    std::error_code ec;
    // A folder, or a target that is no file, would only fail at the rename after the run.
    if (fs::is_directory(target, ec)) {
        error = "cannot write '" + target + "': it is a folder";
        return false;
    }
    std::string pattern =
        (folder / ("." + fs::path(target).filename().string() + ".XXXXXX")).string();
    const int fd = mkstemp(pattern.data());
    if (fd < 0) {
        error = "cannot write '" + target + "'";
        return false;
    }
    const mode_t mask = umask(0);  // mkstemp makes the file private; outputs are not
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    close(fd);
    target_ = target;
    temp_ = pattern;
    return true;
}

bool OutputFile::Commit(std::string& error) {
    if (temp_.empty()) return true;
    std::error_code ec;
    fs::rename(temp_, target_, ec);
    if (ec) {
        error = "cannot write '" + target_.string() + "': " + ec.message();
        return false;
    }
    temp_.clear();
    return true;
}

}  // namespace sim
