#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace ember {

class TutorialItem;

/// Shows the pages of the help on demand.
class TutorialManager : public Component {
 public:
  std::vector<Ref<TutorialItem>> tutoItems;
  /// The visible panel.
  Ref<Object> myObj;
  int curIndex = 0;

  void SetUp(int index);
  void EndTuto();
  /// Closes the help after its last page.
  void TurnPage();
  /// The back key's step: closes the help, and answers whether it was open.
  bool CheckOpen();
};

}  // namespace ember
