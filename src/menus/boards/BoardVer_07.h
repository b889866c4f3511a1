#pragma once

#include "menus/boards/BoardLayout.h"

namespace ember {

class Label;

/// The mileage board: the balance, and how it is earned.
class BoardVer_07 : public BoardLayout {
 public:
  Ref<Label> lb_Title, lb_Content, lb_Number;

  void SetUp() override;

 private:
  void OnCreate() override;
  void Listner(Object* sender, const std::string& word) override;
};

}  // namespace ember
