#pragma once

#include "battle/units/Obj.h"

namespace ember {

/// The damage meter's target: it stands there and takes it.
class DarkStoneObj : public Obj {
 public:
  void SetUp() override;
  void ChangeState(STATE ss) override;

 private:
  void OnFixedStep() override {}
  void HandleEvent(const std::string& /*event*/) override {}
};

}  // namespace ember
