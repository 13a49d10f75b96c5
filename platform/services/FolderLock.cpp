#include "platform/services/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace svc {

FolderLock::Result FolderLock::Take(const std::filesystem::path& dir, std::unique_ptr<FolderLock>& out,
                                    std::string& error) {
    // The folder, not a file in it: a read-only folder can be held as well.
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return Result::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int e = errno;
        ::close(fd);
        error = std::strerror(e);
        return e == EWOULDBLOCK ? Result::InUse : Result::Failed;
    }
    out.reset(new FolderLock(fd));
    return Result::Held;
}

FolderLock::~FolderLock() {
    ::close(fd_);
}

}  // namespace svc
