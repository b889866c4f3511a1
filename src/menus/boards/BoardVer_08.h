#pragma once

#include "menus/boards/BoardLayout.h"

namespace ember {

class Grid;
class Label;

/// The mineral board: every kind with its balance.
class BoardVer_08 : public BoardLayout {
 public:
  Ref<Grid> tr;
  Ref<Label> lb_Title;

  void SetUp() override;

 private:
  void OnCreate() override;
  void Listner(Object* sender, const std::string& word) override;
};

}  // namespace ember
