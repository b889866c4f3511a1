#pragma once

#include "core/lib/SingleTon.h"
#include "ui/layers/WindowLayer.h"

namespace ember {

class NewObjUI;
class RewardUI;
struct Carve;

/// The third window layer: notices of what the player has just got.
class UI_P_04 : public SingleTon<UI_P_04>, public WindowLayer {
 public:
  Ref<NewObjUI> newObjUi;
  Ref<RewardUI> rewardUi;
  Ref<Object> carveUi;
  std::function<void(const Carve& before, const Carve& after, int swNum)> setUpCarve;
  HostedWindow daPresentUI;

  void OpenNewObj(const std::string& title, const std::string& name, const std::string& content,
                  const std::string& icon, bool isSword, Action ac = {});
  /// `isShow` picks the grid over a toast of the first entry; `isNeed` credits what is shown.
  void OpenReward(const std::vector<std::string>& itmeType, const std::vector<std::string>& nubmers, bool isShow = true,
                  bool isNeed = true);
  void OpenCarve(const Carve& ca_1, const Carve& ca_2, int swNum);
  void OpenDailyPresent();

  void CloseReward();
  void CloseCarve() { Close(carveUi); }
  void CloseDailyObj() { Close(daPresentUI.object); }
  void CloseNewObj();
  void CloseAll();
};

}  // namespace ember
