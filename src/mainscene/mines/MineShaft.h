#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// One of the seven mines: its countdown, its yield and its level.
class MineShaft : public Component {
 public:
  MineShaft(int number, Ref<MineShaft> above);

  /// "mine_0" to "mine_6", in the record, the table and the atlas.
  const std::string& Key() const { return key_; }
  int Level() const;
  /// The seconds of a whole countdown.
  float Cool() const;
  /// The mine above has been dug deep enough.
  bool IsOpen() const;
  /// No countdown runs.
  bool CheckMine() const { return !IsTimerActive(&MineShaft::EndMine); }
  float Remaining() const { return TimerRemaining(&MineShaft::EndMine); }

  /// Starts a countdown, if the mine is open and idle.
  void ClickMine();
  void StoreTime() const;

 private:
  void OnCreate() override;
  void Dig(float seconds);
  void EndMine();
  void LvUpMine();

  int number_;
  std::string key_;
  Ref<MineShaft> above_, below_;
};

}  // namespace ember
