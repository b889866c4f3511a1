#pragma once

#include <optional>
#include <string>

namespace ember {

/// The folder "cloud" of the data directory, where the stand-ins keep what a server would.
class CloudFolder {
 public:
  explicit CloudFolder(const std::string& dataDirectory) : path_(dataDirectory + "/cloud") {}

  /// None when there is no such file. Both throw when the disk refuses.
  std::optional<std::string> Read(const std::string& name) const;
  void Write(const std::string& name, const std::string& bytes) const;

 private:
  std::string path_;
};

}  // namespace ember
