#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ember {

class ProgressBar;
class Rig;
class Sprite;

/// The ally of the normal stage, who by turns charges and strikes enemies at random. Its cycle stands still while a
/// dungeon has it switched off.
class SpiritObj : public Component {
 public:
  Ref<Rig> sk;
  Ref<ProgressBar> slider;
  Ref<Sprite> frontSpr;
  std::string power = "0";
  /// The look, 0 to 4; -1 before the first.
  int animNum = -1;
  Color coolCol, atkCol;
  bool isCool = false, isAtk = false;
  /// Between fights the strike waits; the charge does not.
  bool isPause = false;
  /// Seconds left of each phase.
  float curCool = 0, curAtkTimer = 0;

  /// Shows the spirit if it has a level and the stage is a normal one.
  void SetUp();
  void SetUpFromLeve();
  /// Starts a charge, unless one runs.
  void SetTimes();
  std::string GetPower() const;

 private:
  void OnCreate() override;
  void OnSwitchOn() override;
  void OnSwitchOff() override { Unlisten("ev_UIItem", &SpiritObj::Listner); }
  void OnFrame() override;
  void Listner(Object* sender, const std::string& word);
  void HandleEvent(const std::string& event);

  void Show(bool isShown);
  void CoolEnd();
  void AtkEnd();
  void ShowPhase();
};

}  // namespace ember
