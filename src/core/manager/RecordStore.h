#pragma once

#include <memory>
#include <string_view>

#include "core/save/Player.h"

namespace ember {

/// Owns the save record: finds or builds it at start-up, and writes it.
class RecordStore {
 public:
  Player data_1;

  /// False until start-up has read or built the record.
  bool HasRecord() const { return hasRecord_; }

  /// Writes the save file. A failure is logged, shown as a toast and answered with false.
  bool SaveJsonData();
  /// Marks a change, and writes nothing: the record reaches the file at the next pause, return or quit.
  void SaveData() {}
  /// What every save writes: the live record or, after a cloud load, exactly what was loaded.
  const Player& RecordToSave() const { return cloudRecord_ ? *cloudRecord_ : data_1; }

  /// Replaces the record by a new game's.
  void SetInitData();
  /// Draws the day's five quests.
  void SetDailyNew();
  /// Extends the present list to that of the language table.
  void SetPresent();

 protected:
  /// Replacement is a new game in place of a save that could not be played.
  enum class Origin { NewGame, Replacement, OlderFile, SaveFile };

  Origin OpenRecord();
  void DeleteOlderFile();
  /// False, with nothing changed, unless the bytes are a playable record. The live record stays with the running
  /// scene, whose pieces and countdowns belong to it.
  bool TakeCloudRecord(std::string_view bytes);

 private:
  /// Read the save file and the older file. Both throw, with nothing changed, unless the record can be played.
  void LoadJsonNewData();
  void LoadData();
  void Prepare(Player stored);

  std::unique_ptr<const Player> cloudRecord_;
  bool hasRecord_ = false;
  /// An unplayable save could not be moved out of the way, and must not be written over.
  bool fileIsInTheWay_ = false;
};

}  // namespace ember
