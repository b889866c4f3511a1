#pragma once

#include <vector>

#include "core/lib/SingleTon.h"

namespace ember::kit {

/// Asks the cloud's time function for the date.
class TimeStorageManager : public SingleTon<TimeStorageManager> {
 public:
  /// Hands over the reply in pieces. A failure is logged, and `action` is not called.
  Routine GetServerTime(std::function<void(const std::vector<std::string>&)> action);
};

}  // namespace ember::kit
