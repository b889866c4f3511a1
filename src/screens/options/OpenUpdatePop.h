#pragma once

#include "engine/scene/Component.h"

namespace ember {

class ConfirmUIPop;

/// Tells of a new version; its one button opens the store page and quits.
class OpenUpdatePop : public Component {
 public:
  Ref<ConfirmUIPop> confff;
  Ref<Object> myObj;

  void SetUp();
};

}  // namespace ember
