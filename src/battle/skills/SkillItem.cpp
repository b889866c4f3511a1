/*
 * Runs a skill button through three phases. A press enters the active one, whose timer leads to
 * the cool-down, whose timer leads back to ready. The time left is written to the skill's record
 * while it cools, and SetUp resumes from there. Words sent over "ev_UIItem" can unlock the skill,
 * hold its active phase or end its cool-down.
 */
#include "battle/skills/SkillItem.h"

#include <algorithm>

#include "battle/LevelManager.h"
#include "core/Core.h"
#include "economy/StatManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace ember {

namespace {

/// A button of any other number stands for no skill.
std::string SkillOfButton(const std::string& name) {
  const int number = Lib::ToInt(name);
  return number >= 0 && number < std::ssize(kSkillNames) ? std::string(kSkillNames[number]) : std::string();
}

}  // namespace

void SkillItem::OnCreate() {
  mySkill = SkillOfButton(object().name);
  spr_Icon->SetSprite(mySkill);
  iconSlider->SetSprite(mySkill);
  Enter(Phase::Ready);
}

Skill& SkillItem::Record() const { return player().Dic_skill.at(mySkill); }

void SkillItem::SetUp() {
  const Skill& skill = Record();
  lockObj->SetActive(skill.sk_Lv <= 0);
  if (skill.sk_Lv <= 0) return;
  // Must come before CoolFor, which draws the bar at once and divides by st.coolTime.
  SetUpTime();
  CoolFor(skill.sk_CurCool);
}

void SkillItem::SetUpTime() {
  const Node entry = tables().json_Dark["spirit"][mySkill];
  const float gainedLevels = static_cast<float>(std::max(Record().sk_Lv, 1) - 1);
  // The first level adds nothing. With a time of 10 and a timeIncre of 0.5, level 3 gives (1000 +
  // 2 * 50) / 100 = 11 seconds.
  st.activeTime = (entry["time"][0].Float() * 100 + gainedLevels * entry["timeIncre"][0].Float() * 100) / 100;
  st.coolTime = stats().GetSkillTime(mySkill);
}

void SkillItem::Enter(Phase phase) {
  phase_ = phase;
  // No real second is -1, so the next cool-down writes its text on its first frame.
  shownSecond_ = -1;
  lb_Time->SetText("");
  activeObj->SetActive(phase == Phase::Active);
  iconSlider->SetActive(phase == Phase::Cooling);
}

void SkillItem::ClickSkill() {
  if (phase_ != Phase::Ready || Record().sk_Lv <= 0) return;
  audio().EffSound(mySkill);
  Enter(Phase::Active);
  SetTimer(&SkillItem::ActiveSkillEnd, st.activeTime);
  level().SetSkill(mySkill);
}

void SkillItem::ActiveSkillEnd() {
  // Read again, as the value may have changed since SetUpTime.
  st.coolTime = stats().GetSkillTime(mySkill);
  CoolFor(st.coolTime);
  level().SetSkill(mySkill);
}

void SkillItem::CoolFor(float seconds) {
  if (seconds <= 0) return CoolTimeSkill();
  Enter(Phase::Cooling);
  SetTimer(&SkillItem::CoolTimeSkill, seconds);
  ShowCoolDown();
}

void SkillItem::CoolTimeSkill() {
  // The word "skillinit" gets here before the timer has run out; left running, it could break into
  // a later active phase.
  ClearTimer(&SkillItem::CoolTimeSkill);
  Enter(Phase::Ready);
  Record().sk_CurCool = 0;
}

void SkillItem::OnFrame() {
  if (phase_ == Phase::Active) lb_Time->SetText(Lib::TwoDecimals(TimerRemaining(&SkillItem::ActiveSkillEnd)));
  if (phase_ == Phase::Cooling) ShowCoolDown();
}

void SkillItem::ShowCoolDown() {
  const float left = Record().sk_CurCool = TimerRemaining(&SkillItem::CoolTimeSkill);
  // A cool-down taken from the record may be longer than the present coolTime, hence the cap at a
  // full bar.
  iconSlider->fillAmount = std::min(left / st.coolTime, 1.f);
  const int second = static_cast<int>(left);
  // Writes the text only when the whole second changes, not on each frame.
  if (std::exchange(shownSecond_, second) != second) lb_Time->SetText(Lib::FloatToTime(left));
}

void SkillItem::SaveCurTime() {
  // A running cool-down needs nothing here, since ShowCoolDown keeps the record up to date.
  if (phase_ == Phase::Active) Record().sk_CurCool = stats().GetSkillTime(mySkill);
}

void SkillItem::Listner(Object* /*sender*/, const std::string& word) {
  if (word == mySkill) {
    lockObj->SetActive(false);
    SetUpTime();
  } else if (word == "skillstop" || word == "skillrestart") {
    PauseTimer(&SkillItem::ActiveSkillEnd, word == "skillstop");
  } else if (word == "skillinit" && phase_ == Phase::Cooling) {
    CoolTimeSkill();
  }
}

}  // namespace ember
