/*
 * Switches the backdrops behind two boards and runs a titled fade. OpenSpirit and OpenZerak turn
 * on the shared holder and their own figure but not the other's off, so CloseAll has to come
 * between them.
 */
#include "menus/UI_P_00.h"

#include <algorithm>

#include "core/Core.h"
#include "engine/rig/Rig.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/TweenCon.h"

namespace ember {
namespace {

constexpr int kLevelsPerLook = 25;
constexpr int kLastLook = 4;

}  // namespace

void UI_P_00::OpenTrasition(const std::string& title, Action action) {
  backSpr->SetActive(true);
  lb_Title->SetActive(true);
  TweenCon::TransitionTween(*backSpr, *lb_Title, title, [this, action = std::move(action)] {
    backSpr->SetActive(false);
    lb_Title->SetActive(false);
    RunIfSet(action);
  });
}

void UI_P_00::OpenSpirit() {
  myObj->SetActive(true);
  spiritAnim->SetActive(true);
  const int look = GetNumOfSpirit();
  // The animation starts over only when the look changes; myNum begins at -1, so the first opening
  // plays it.
  if (std::exchange(myNum, look) != look) spiritAnim->Play(std::to_string(look) + "_dark_idle", true);
}

void UI_P_00::OpenZerak() {
  myObj->SetActive(true);
  de_Obj->SetActive(true);
}

void UI_P_00::CloseAll() {
  myObj->SetActive(false);
  spiritAnim->SetActive(false);
  de_Obj->SetActive(false);
  lb_Title->SetActive(false);
  audio().EffSound("btn");
}

// Whole division: level 24 gives look 0, level 25 look 1, and from 100 on it stays 4.
int UI_P_00::GetNumOfSpirit() { return std::clamp(player().SpiritData.sp_Lv / kLevelsPerLook, 0, kLastLook); }

}  // namespace ember
