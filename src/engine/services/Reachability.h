#pragma once

namespace ember {

/// Whether the device has any network at all.
class Reachability {
 public:
  virtual ~Reachability() = default;
  virtual bool IsReachable() const = 0;
};

}  // namespace ember
