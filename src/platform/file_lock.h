#pragma once

#include <filesystem>
#include <string>

namespace platform {

// An exclusive advisory lock on a file, held by this open file for as long as it lives and
// dropped by the system when the process ends, however it ends.
class FileLock {
public:
    enum class Result { Taken, Held, Failed };

    FileLock() = default;
    ~FileLock();
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;

    // Creates `path` if needed and locks it without waiting. Held: another holder has it
    // (another process, or another store of this one); Failed: `error` says why.
    Result Take(const std::filesystem::path& path, std::string& error);

private:
    int fd_ = -1;
};

}  // namespace platform
