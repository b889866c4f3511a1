#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace ember {

class Label;

/// One page of the help, with a label for each of its lines.
class TutorialItem : public Component {
 public:
  std::vector<Ref<Label>> lb_Arr;

  void SetUp(int index);
};

}  // namespace ember
