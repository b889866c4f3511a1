#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Label;

/// The currency bar: six balances, each of which pops when it changes.
class TopUI : public Component {
 public:
  Ref<Label> lb_Gold, lb_Gem, lb_D_Stone, lb_P_Stone, lb_Soul, lb_Wing;

  void SetUp();

 private:
  void Follow(const std::string& balance, Ref<Label> label);
};

}  // namespace ember
