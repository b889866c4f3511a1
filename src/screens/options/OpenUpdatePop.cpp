/*
 * Shows the popup with the message about a different version and gives its button LeaveForUpdate
 * as the action.
 */
#include "screens/options/OpenUpdatePop.h"

#include "core/JsonManager.h"
#include "core/Settings.h"
#include "engine/base/Log.h"
#include "ui/popups/PopUps.h"

namespace ember {

void OpenUpdatePop::SetUp() {
  LogInfo("OpenUpdatePop");
  myObj->SetActive(true);
  confff->SetActive(true);
  LogInfo(CommonText("difversion"));
  confff->SetUp(CommonText("difversion"), LeaveForUpdate);
}

}  // namespace ember
