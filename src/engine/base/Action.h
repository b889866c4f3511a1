#pragma once

#include <functional>

namespace ember {

using Action = std::function<void()>;

/// Runs an action if there is one. It runs a copy, so the action may replace or destroy the original.
inline void RunIfSet(Action action) {
  if (action) action();
}

}  // namespace ember
