/*
 * Writes the fixed texts once at creation and the mileage at each SetUp, which "mileupdate" runs
 * again while the board is shown.
 */
#include "menus/boards/BoardVer_07.h"

#include "core/Core.h"
#include "engine/widgets/Label.h"

namespace ember {

void BoardVer_07::OnCreate() {
  const Node words = lang()["store"]["mileage"];
  lb_Title->SetText(words["title"].Text());
  lb_Content->SetText(words["contents"].Text());
}

void BoardVer_07::SetUp() { lb_Number->SetText(Lib::AddingCommaForFigure(player().baseData.mile)); }

void BoardVer_07::Listner(Object*, const std::string& word) {
  if (word == "mileupdate") SetUp();
}

}  // namespace ember
