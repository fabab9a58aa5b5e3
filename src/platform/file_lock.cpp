/*
 * Ties a file lock to an open descriptor: closing it drops the lock, and -1 means none is held.
 */
#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace platform {

FileLock::~FileLock() {
    if (fd_ >= 0) close(fd_);
}

// The source is left at -1, so only one object closes the descriptor.
FileLock::FileLock(FileLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FileLock::Result FileLock::Take(const std::filesystem::path& path, std::string& error) {
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return Result::Failed;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since close may overwrite errno.
        const int why = errno;
        close(fd);
        if (why == EWOULDBLOCK) return Result::Held;
        error = std::strerror(why);
        return Result::Failed;
    }
    // The old lock goes only once the new one is won, so a Take that fails keeps it.
    if (fd_ >= 0) close(fd_);
    fd_ = fd;
    return Result::Taken;
}

}  // namespace platform
