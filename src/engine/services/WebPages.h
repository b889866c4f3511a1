#pragma once

#include <string>

namespace ember {

/// The device's browser.
class WebPages {
 public:
  virtual ~WebPages() = default;
  /// Anything but an http or https address is refused and logged.
  virtual void Open(const std::string& address) = 0;
};

}  // namespace ember
