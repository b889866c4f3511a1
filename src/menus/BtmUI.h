#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace ember {

class Label;
class UI_P_01;

/// The bottom bar: a button for each of the five menus.
class BtmUI : public Component {
 public:
  Ref<UI_P_01> p_01;
  /// From the left: growth, dark world, relics, dungeons, store.
  std::array<Ref<Label>, 5> labels;

  void ClickBtmUI(const std::string& myNm);

 private:
  void OnFirstFrame() override;
};

}  // namespace ember
