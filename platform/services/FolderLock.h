// Holds a folder for one process: an advisory lock on the folder itself, which the system lets
// go when the process ends in any way, so a killed run never leaves the folder locked.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace svc {

class FolderLock {
  public:
    enum class Result { Held, InUse, Failed };

    // Takes the lock on an existing folder; InUse when another process holds it.
    static Result Take(const std::filesystem::path& dir, std::unique_ptr<FolderLock>& out,
                       std::string& error);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

  private:
    explicit FolderLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace svc
