#pragma once

#include "core/lib/SingleTon.h"
#include "ui/layers/WindowLayer.h"

namespace ember {

class RewardViewUI;

/// The lowest window layer: the big windows that the side buttons and the boards open.
class UI_P_03 : public SingleTon<UI_P_03>, public WindowLayer {
 public:
  HostedWindow rullet, option, stage, present, drawing, acUI, runeGacha, mine;
  Ref<RewardViewUI> rewardView;
  /// The covers that the two draw windows put up while they play; the back key takes them down.
  std::vector<Ref<Object>> drawBlockers;

  void OpenRullet();
  void OpenRune() { Show(runeGacha); }
  void OpenOption() { Show(option); }
  void OpenDrawing() { Show(drawing); }
  void OpenPresent() { Show(present); }
  void OpenAc() { Show(acUI); }
  void OpenStage();
  void OpenRewardView(const std::string& icon);
  void OpenMine();

  void CloseAll();
  void CloseAc();
  void ClosePresent();
  void CloseMine();
  void CloseStage();
  void CloseRuneGacha();
  bool CheckOpen();
};

}  // namespace ember
