#pragma once

#include <vector>

#include "engine/services/WebPages.h"

namespace ember {

/// Opens pages in the desktop's browser, or only notes them.
class LocalWebPages : public WebPages {
 public:
  void Open(const std::string& address) override;

  /// The program that is given the address. While it is empty nothing is started.
  std::string launcher;
  std::vector<std::string> opened;
};

}  // namespace ember
