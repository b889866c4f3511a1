/*
 * Writes the texts of "tuto_" plus the index into the page's labels, line by line.
 */
#include "mainscene/tutorial/TutorialItem.h"

#include "core/JsonManager.h"
#include "engine/widgets/Label.h"

namespace ember {

void TutorialItem::SetUp(int index) {
  const Node lines = lang()["tutorial"]["tuto_" + std::to_string(index)];
  for (int i = 0; i < std::ssize(lb_Arr); ++i) lb_Arr[i]->SetText(lines[i].Text());
}

}  // namespace ember
