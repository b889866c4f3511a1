#include "menus/darkworld/Sp_SkillItem.h"

#include <algorithm>

#include "core/Core.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace ember {

void Sp_SkillItem::SetUp(int index) {
  myName = tables().json_Dark["spirit"]["skilltype"][index].Text();
  sp_Icon->SetSprite(myName);
  CheckUp();
}

void Sp_SkillItem::Listner(Object*, const std::string& word) {
  if (word == "splvup") CheckUp();
}

void Sp_SkillItem::CheckUp() {
  const int lvOption = tables().json_Dark["spirit"][myName]["leveloption"].Int();
  const bool isLocked = player().SpiritData.sp_Lv < lvOption;
  lockObj->SetActive(isLocked);
  lb_Title->SetActive(!isLocked);
  lb_Content->SetActive(!isLocked);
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
                      words["skillcontent"][0].Text() + Lib::NumberText(seconds) + "sec       " +
                      words["skillcontent"][1].Text() + entry["time"][1].Text() + "sec");
}

}  // namespace ember
