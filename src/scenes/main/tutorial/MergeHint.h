#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Sprite;

/// While the tutorial waits for the first merge, a hand shows the drag from one sword to its twin.
class MergeHint : public Component {
 public:
  explicit MergeHint(Sprite& hand);

 private:
  void OnFrame() override;

  Ref<Sprite> hand_;
};

}  // namespace ember
