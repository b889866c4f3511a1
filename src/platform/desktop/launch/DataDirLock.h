#pragma once

#include <string>

namespace ember {

/// Makes the data directory and keeps other copies of the game out of it. A copy that is killed leaves no lock behind.
class DataDirLock {
 public:
  /// An Error when the directory cannot be written, or is in use.
  explicit DataDirLock(const std::string& dir);
  ~DataDirLock();
  DataDirLock(const DataDirLock&) = delete;
  DataDirLock& operator=(const DataDirLock&) = delete;

 private:
  int descriptor_ = -1;
};

}  // namespace ember
