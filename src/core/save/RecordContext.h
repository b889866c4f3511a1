#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/time/DateTime.h"
#include "engine/data/Node.h"

namespace ember {

/// The data tables that shape a save record.
struct RecordTables {
  Node growth, dark, relic, project, dungeon, store, quest;
};

/// All that building or preparing a record takes from outside: tables, time, language and chance.
struct RecordContext {
  RecordTables tables;
  DateTime now;
  std::string deviceLanguage;
  /// `length` different numbers from `min` up to, but without, `max`.
  std::function<std::vector<int>(int length, int min, int max)> drawDistinct;
  std::function<float(float min, float max)> drawFloat;
};

}  // namespace ember
