#include "menus/darkworld/Sp_SkillItem.h"

#include <algorithm>

#include "core/Core.h"
#include "core/lib/SevenDigits.h"
#include "engine/base/Log.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace ember {

const std::string& Sp_SkillItem::GetNameOfSkill(int index) {
  return tables().json_Dark["spirit"]["skilltype"][index].Text();
}

void Sp_SkillItem::SetUp(int index) {
  myName = GetNameOfSkill(index);
  sp_Icon->SetSprite(myName);
  CheckUp();
}

void Sp_SkillItem::Listner(Object*, const std::string& word) {
  // The board has raised the skill already. Between two such levels a row keeps its cover until the panel is filled
  // again. The board may raise a level as it is filled, which is before the first row is.
  if (word == "splvup" && !myName.empty() && RisesAtSpiritLevel(myName)) CheckUp();
}

bool Sp_SkillItem::RisesAtSpiritLevel(const std::string& name) {
  constexpr int kSpiritLevelsPerLevel = 5;
  const int spiritLevel = player().SpiritData.sp_Lv;
  return spiritLevel >= tables().json_Dark["spirit"][name]["leveloption"].Int() &&
         spiritLevel % kSpiritLevelsPerLevel == 0;
}

bool Sp_SkillItem::UpgradeData(const std::string& name) {
  const Node entry = tables().json_Dark["spirit"][name];
  const int spiritLevel = player().SpiritData.sp_Lv;
  Skill& skill = player().Dic_skill.at(name);
  if (!RisesAtSpiritLevel(name) || skill.sk_Lv >= entry["maxlv"].Int()) return false;
  ++skill.sk_Lv;
  skill.sk_Val = Lib::PlusBiginteger(skill.sk_Val, entry["valIncre"].Text());
  LogInfo("11:::::" + entry["leveloption"].Text());
  LogInfo("22:::::" + std::to_string(spiritLevel));
  return true;
}

void Sp_SkillItem::CheckUp() {
  const int lvOption = tables().json_Dark["spirit"][myName]["leveloption"].Int();
  const bool isLocked = player().SpiritData.sp_Lv < lvOption;
  lockObj->SetActive(isLocked);
  if (isLocked) return lb_Lock->SetText(Lib::Frame(lang()["darkworld"]["spirit"]["lock"].Text(), lvOption));
  UpdateUI();
}

void Sp_SkillItem::UpdateUI() {
  const Skill& skill = player().Dic_skill.at(myName);
  const Node entry = tables().json_Dark["spirit"][myName];
  const Node words = lang()["darkworld"]["spirit"];
  const std::string level = skill.sk_Lv < entry["maxlv"].Int() ? std::to_string(skill.sk_Lv) : "Max";
  lb_Title->SetText("Lv." + level + "  " + words[myName][0].Text() + " (" + words[myName][1].Text() + ")");

  const int value = Lib::ToInt(skill.sk_Val);
  const int next = value + entry["valIncre"].Int();
  // Summed in hundredths, so that tenths of a second print without a tail.
  const float seconds =
      (entry["time"][0].Float() * 100 + entry["timeIncre"][0].Float() * 100 * std::max(0, skill.sk_Lv - 1)) / 100;
  lb_Content->SetText(std::to_string(value / 100) + " > " + std::to_string(next / 100) + "(%)\n" +
                      words["skillcontent"][0].Text() + SevenDigits(seconds) + "sec       " +
                      words["skillcontent"][1].Text() + entry["time"][1].Text() + "sec");
}

}  // namespace ember
