#pragma once

#include "ui/Item.h"

namespace ember {

class Label;

/// Lists the chance of every entry of the two labs.
class LabRatioItem : public Item {
 public:
  /// The production lab's list and the compose lab's.
  Ref<Label> lb_01, lb_02;

  void SetUp(int /*index*/) override {}

 private:
  void OnSwitchOn() override;
  void Listner(Object* sender, const std::string& word) override;
  void UpdateUI() override;
};

}  // namespace ember
