#pragma once

#include <array>

#include "menus/boards/BoardLayout.h"

namespace ember {

class Label;

/// The zerak board: the five stones in hand, and the bonus for the whole set.
class BoardVer_04 : public BoardLayout {
 public:
  static constexpr std::array kStones{"bluestone", "redstone", "purflestone", "yellowstone", "pinkstone"};

  /// In the order of kStones.
  std::array<Ref<Label>, kStones.size()> lb_Price;
  Ref<Label> lb_Content, lb_Info;

  void SetUp() override { UpdateUI(); }
  void UpdateUI();

 private:
  void OnCreate() override;
  void OnSwitchOn() override;
  void OnSwitchOff() override;
  void Listner(Object* sender, const std::string& word) override;
};

}  // namespace ember
