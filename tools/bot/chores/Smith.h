#pragma once

#include "bot/Chore.h"

namespace ember {

/// Forges what is in stock, and merges by hand.
class Smith : public Chore {
 public:
  explicit Smith(Navigator& navigator) : Chore(navigator, "the forge", 2) {}

  /// False when the board holds no two pieces that can merge.
  static bool MergeAPair(Hands& hands);

 private:
  void Tend() override;
};

}  // namespace ember
