/*
 * Writes one text per lab, with a heading and a numbered line for each entry's chance. The lists
 * are rebuilt whole when the row is switched on and when a lab upgrade raises labchange.
 */
#include "economy/rows/LabRatioItem.h"

#include "core/Core.h"
#include "economy/rows/Lab.h"
#include "economy/rows/ValueText.h"
#include "engine/widgets/Label.h"

namespace ember {
namespace {

std::string ChanceList(Lab lab, std::string_view textKey) {
  const Node texts = lang()["growth"]["lab"][textKey];
  const CheckedVector<std::string> parts = Lib::SplitString(texts[1].Text());
  std::string list = "[FFC200]" + texts[0].Text() + "[-]";
  int number = 0;
  for (const Lap& entry : LabEntries(lab)) {
    // The number counts from 1 and goes between the text's two parts; an l_Val of 480 reads 4.8%.
    list += "\n" + parts[0] + std::to_string(++number) + parts[1] + " " + InHundredths(entry.l_Val) + "%";
  }
  return list;
}

}  // namespace

void LabRatioItem::OnSwitchOn() {
  Item::OnSwitchOn();
  UpdateUI();
}

void LabRatioItem::Listner(Object*, const std::string& word) {
  if (word == "labchange") UpdateUI();
}

void LabRatioItem::UpdateUI() {
  lb_01->SetText(ChanceList(Lab::Production, "labproratio"));
  lb_02->SetText(ChanceList(Lab::Compose, "labcomratio"));
}

}  // namespace ember
