#pragma once

#include "battle/units/Obj.h"

namespace ember {

/// An angel: it hurts nobody, and flits with its choir from one spot to the next while the squad gives chase.
class AngelObj : public Obj {
 public:
  bool isReadyToMove = false;
  Vec3 TargetPos{0, 0, 0};

  AngelObj() : Obj("_mon_") {}

  void SetUp() override;
  /// Sets off for a point near that one of the three anchors.
  void TimeEnd(int num);

 private:
  void OnFixedStep() override;
  void ListenEvent(Object* sender, const std::string& payload) override;
  void HandleEvent(const std::string& event) override;
};

}  // namespace ember
