#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Grid;
class Label;

/// The options window: one cell for each kind that the language table lists.
class OptionUI : public Component {
 public:
  Ref<Label> lb_Title, lb_Contact, lb_Info;
  Ref<Grid> grid;

  void SetUp();

 private:
  void OnCreate() override;
};

}  // namespace ember
