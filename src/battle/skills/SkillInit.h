#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// The button that ends every running cool-down, for gems.
class SkillInit : public Component {
 public:
  void ClickSkillInit();

 private:
  void Buy();
};

}  // namespace ember
