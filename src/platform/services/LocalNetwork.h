#pragma once

#include "engine/services/Reachability.h"

namespace ember {

/// A network that is always there, unless a test switches it off.
class LocalNetwork : public Reachability {
 public:
  bool IsReachable() const override { return reachable; }

  bool reachable = true;
};

}  // namespace ember
