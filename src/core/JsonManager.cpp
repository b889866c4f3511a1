/*
 * Loads the game's tables from their data files in two steps: SetJson runs at creation, while
 * SetLang has to wait for the record, because it reads the chosen language there.
 */
#include "core/JsonManager.h"

#include "core/DataManager.h"
#include "core/lib/Loading.h"

namespace ember {

using qzLib::Lib::setJsonData;

void JsonManager::SetJson() {
  json_Growth = setJsonData("data/growth");
  json_Dark = setJsonData("data/darkworld");
  json_Relic = setJsonData("data/relic");
  json_Project = setJsonData("data/projectdatas");
  json_Stage = setJsonData("data/stage");
  json_Dungeon = setJsonData("data/dungeon");
  json_Mine = setJsonData("data/mine");
  json_Store = setJsonData("data/store");
  json_Quest = setJsonData("data/quest");
}

void JsonManager::SetLang() {
  const std::string& chosen = player().baseData.selLang;
  // A choice of "French", for example, loads data/language/English.
  json_Lang = setJsonData("data/language/" + (chosen == "Korean" || chosen == "Japanese" ? chosen : "English"));
}

}  // namespace ember
