/*
 * Lists the languages and stores the chosen one in the player's record. A click refills the whole
 * list, which moves the check mark, and then opens a popup that quits the app.
 */
#include "screens/options/LanguageUI.h"

#include "core/Core.h"
#include "engine/Host.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "ui/layers/UI_P_05.h"

namespace ember {

void LangItem::SetUp(const std::string& name) {
  myName = name;
  object().name = name;
  lb_Title->SetText(lang()["Language"][name]["title"].Text());
  checkObj->SetActive(name == player().baseData.selLang);
}

void LangItem::ClickThis() {
  if (myName == player().baseData.selLang) return;
  // Stored before the refill, because each row compares its name with selLang to place the mark.
  player().baseData.selLang = myName;
  object().FindInParents<LanguageUI>()->SetUp();
  UI_P_05::Get().OpenCon(CommonText("regame"), QuitApp);
}

void LanguageUI::OnCreate() { lb_title->SetText(lang()["Language"]["title"].Text()); }

void LanguageUI::SetUp() {
  const Node names = lang()["Language"]["Lan"];
  grid->Fill<LangItem>(names.Count(), [&](LangItem& row, int i) { row.SetUp(names[i].Text()); });
}

}  // namespace ember
