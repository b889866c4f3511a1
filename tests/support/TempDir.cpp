/*
 * Makes a uniquely named directory, fills it on request and removes it with its owner.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/base/Error.h"

namespace ember {

TempDir::TempDir() : path_(std::filesystem::temp_directory_path() / "emberhost-XXXXXX") {
  if (!mkdtemp(path_.data())) throw Error("cannot make " + path_);
}

TempDir::~TempDir() {
  // With an error code remove_all reports failure instead of throwing, which in a destructor would
  // end the program.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::Write(const std::string& name, const std::string& text) const {
  std::string file = *this / name;
  std::filesystem::create_directories(std::filesystem::path(file).parent_path());
  std::ofstream(file) << text;
  return file;
}

}  // namespace ember
