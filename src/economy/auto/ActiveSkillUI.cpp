/*
 * Keeps a grid of cool-down widgets in step with two production stats. SetUp walks both stats,
 * while the statcon event brings one at a time; either way SetScollIndividual retimes the stat's
 * widget or fills the next cell.
 */
#include "economy/auto/ActiveSkillUI.h"

#include "core/DataManager.h"
#include "economy/ProductionManager.h"
#include "economy/auto/ActiveSkillItem.h"
#include "engine/widgets/Grid.h"

namespace ember {

void ActiveSkillUI::SetScoll() {
  for (const char* stat : {"AUTOCOMPOSE", "AUTOMAKE"}) {
    if (player().dic_Production.at(stat).p_Lv >= 1) SetScollIndividual(stat, ProductionSeconds(stat));
  }
}

std::string_view ActiveSkillUI::GetSpriteName(std::string_view st) {
  return st == "AUTOCOMPOSE" ? "production_3" : st == "AUTOMAKE" ? "production_4" : "";
}

void ActiveSkillUI::Listner(Object*, const std::string& stat) {
  // The event also carries stats without a widget, such as SOLDIER; the empty sprite name filters
  // them out.
  if (!GetSpriteName(stat).empty()) SetScollIndividual(stat, ProductionSeconds(stat));
}

void ActiveSkillUI::SetScollIndividual(const std::string& ss, float cool) {
  const std::vector<ActiveSkillItem*> widgets = grid->object().FindAllInChildren<ActiveSkillItem>();
  for (ActiveSkillItem* widget : widgets) {
    if (widget->stat == ss) return widget->ChangeSetUp(cool);
  }
  grid->Cell(static_cast<int>(widgets.size())).Get<ActiveSkillItem>().SetUp(GetSpriteName(ss), cool, ss);
  grid->Reposition();
}

}  // namespace ember
