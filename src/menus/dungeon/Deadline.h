#pragma once

#include <string>

#include "core/Core.h"

namespace ember {

/// One of the record's times at which something is ready again.
struct Deadline {
  std::string key;

  static Deadline OfAmbush(int number) { return {"ambush_" + std::to_string(number)}; }

  DateTime& Time() const { return player().dic_Time.at(key); }
  bool IsReady() const { return Time() <= now(); }
  /// What a button says: its caption when ready, else the time left.
  std::string CaptionOrWait(const std::string& caption) const {
    return IsReady() ? caption : Lib::TimeDiff(Time(), now());
  }
};

}  // namespace ember
