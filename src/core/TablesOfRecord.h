#pragma once

#include "core/JsonManager.h"
#include "core/save/RecordContext.h"

namespace ember {

/// Those of the running game's tables that shape a save record.
inline RecordTables TablesOfRecord() {
  const JsonManager& all = tables();
  return {all.json_Growth,  all.json_Dark,  all.json_Relic, all.json_Project,
          all.json_Dungeon, all.json_Store, all.json_Quest};
}

}  // namespace ember
