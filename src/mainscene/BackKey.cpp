#include "mainscene/BackKey.h"

#include "core/Core.h"
#include "engine/Host.h"
#include "engine/input/Input.h"
#include "mainscene/GManager.h"
#include "mainscene/boosts/AdsManager.h"
#include "mainscene/tutorial/TutorialCon.h"
#include "mainscene/tutorial/TutorialManager.h"
#include "menus/UI_P_01.h"
#include "ui/layers/UI_P_03.h"
#include "ui/layers/UI_P_03_02.h"
#include "ui/layers/UI_P_04.h"
#include "ui/layers/UI_P_05.h"

namespace ember {
namespace {

constexpr float kRepeatSeconds = 0.2f;

bool CloseTopmost() {
  if (UI_P_05::Get().CheckOpen() || UI_P_04::Get().CheckOpen() || game().tutoManager->CheckOpen()) return true;
  // The tutorial points into what lies below the pop-ups, and has no way to open it again.
  if (!TutorialCon::HasEnded()) return false;
  return UI_P_03_02::Get().CheckOpen() || UI_P_03::Get().CheckOpen() || UI_P_01::Get().CheckOpen();
}

void SaveAndQuit() {
  data().SaveJsonData();
  QuitApp();
}

}  // namespace

void BackKey::OnFrame() {
  if (!isEscapeReady_ || !(input().IsHeld(Key::Escape) || input().IsHeld(Key::Space))) return;
  isEscapeReady_ = false;
  SetTimer(&BackKey::EscapeExitEnd, kRepeatSeconds);
  if (AdsManager::Get().IsBusy()) return;  // whatever it did would happen unseen, behind the ad
  if (!CloseTopmost()) UI_P_05::Get().OpenYes(CommonText("exit"), SaveAndQuit);
}

}  // namespace ember
