/*
 * Keeps each name as one file in the folder, which Write creates when it is missing, while Read
 * answers none for a file that is not there.
 */
#include "platform/services/CloudFolder.h"

#include <filesystem>

#include "engine/base/Files.h"

namespace ember {

std::optional<std::string> CloudFolder::Read(const std::string& name) const {
  const std::string file = path_ + '/' + name;
  if (!FileExists(file)) return std::nullopt;
  return ReadWholeFile(file);
}

void CloudFolder::Write(const std::string& name, const std::string& bytes) const {
  std::filesystem::create_directories(path_);
  WriteFileAtomically(path_ + '/' + name, bytes);
}

}  // namespace ember
