#pragma once

#include <array>
#include <vector>
#include "ui/Item.h"

namespace ember {

class Button;
class GachaInfo;
class Label;

/// The row of one grade of soldiers or runes, whose button turns five of the grade into one of the next.
class MergeItem : public Item {
 public:
  Ref<Label> lb_Title, lb_Content, lb_Number;
  Ref<Button> btn;
  Ref<GachaInfo> gaInfo;
  /// The grade's place in its table.
  int myNum = -1;

  void SetUp(int index) override;
  void ClickUpgrade() override;

 protected:
  /// Attack and health as rates, then the two speeds as they are shown.
  using Stats = std::array<std::string, 4>;

  MergeItem(const char* resetWord, const char* mission) : resetWord_(resetWord), mission_(mission) {}

  void Show(const std::string& grade, const std::vector<std::string>& captions, const Stats& stats);

 private:
  virtual int& Count() const = 0;
  virtual bool IsTopGrade() const = 0;
  virtual void GrantNextGrade() = 0;

  void OnSwitchOn() override;

  const char* resetWord_;
  const char* mission_;
};

}  // namespace ember
