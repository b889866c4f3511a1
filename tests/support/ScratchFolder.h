#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/base/Error.h"
#include "engine/base/Files.h"

namespace ember {

/// A temporary folder that goes with its owner.
class ScratchFolder {
 public:
  ScratchFolder() {
    if (!mkdtemp(path_.data())) throw Error("cannot make " + path_);
  }
  ~ScratchFolder() { std::filesystem::remove_all(path_); }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::string operator/(const std::string& name) const { return path_ + '/' + name; }

  /// Writes a file, and the folders that lead to it.
  void Put(const std::string& name, std::string_view bytes) const {
    std::filesystem::create_directories(std::filesystem::path(*this / name).parent_path());
    WriteFileAtomically(*this / name, bytes);
  }

 private:
  std::string path_ = std::filesystem::temp_directory_path() / "emberhost-XXXXXX";
};

}  // namespace ember
