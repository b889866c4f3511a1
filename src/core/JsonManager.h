#pragma once

#include "core/lib/SingleTon.h"
#include "engine/data/Node.h"

namespace ember {

/// Holds the nine data tables and the language table for the whole run.
class JsonManager : public SingleTon<JsonManager> {
 public:
  Table json_Growth, json_Dark, json_Relic, json_Lang, json_Project, json_Stage, json_Dungeon, json_Mine, json_Store,
      json_Quest;

  void SetJson();
  /// Loads the language that the record names; any but Korean and Japanese gets English.
  void SetLang();

 private:
  void OnCreate() override { SetJson(); }
};

inline JsonManager& tables() { return JsonManager::Get(); }
inline Node lang() { return tables().json_Lang; }
/// A text of the language table's section "common".
inline const std::string& CommonText(std::string_view key) { return lang()["common"][key].Text(); }

}  // namespace ember
