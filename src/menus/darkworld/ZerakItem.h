#pragma once

#include "engine/data/Node.h"
#include "ui/PricedItem.h"

namespace ember {

/// A row that raises one zerak with its stone, and keeps the bonus for the whole set up to date.
class ZerakItem : public PricedItem {
 public:
  void SetUp(int index) override;
  void ClickUpgrade() override;

 private:
  void UpdateUI() override;
  void UpdateData() const;
  static const std::string& GetMyName(int index);

  std::string myNm;
  Node entry_;
};

}  // namespace ember
