#include "platform/desktop/launch/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

#include "engine/base/Error.h"

namespace ember {

DataDirLock::DataDirLock(const std::string& dir) {
  std::error_code failure;
  std::filesystem::create_directories(dir, failure);
  if (!failure && access(dir.c_str(), W_OK) == 0) descriptor_ = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor_ < 0) {
    if (!failure) failure.assign(errno, std::generic_category());
    throw Error("cannot use the data directory " + dir + ": " + failure.message());
  }
  // Any other failure means a file system without locks, which is no reason to refuse to play.
  if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(descriptor_);
    throw Error("another copy of the game is already running on " + dir);
  }
}

DataDirLock::~DataDirLock() { close(descriptor_); }

}  // namespace ember
