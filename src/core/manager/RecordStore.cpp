/*
 * Opens, prepares, replaces and writes the save record. At start-up the older file is read only
 * when the save file does not exist, and either one goes through Prepare, which sets hasRecord_ as
 * its last act. OpenRecord therefore uses that flag to tell a loaded record from a failed or empty
 * read, and otherwise builds a new game. Later saves are refused while there is no record, or
 * while an unplayable save still holds its place.
 */
#include "core/manager/RecordStore.h"

#include "core/Core.h"
#include "core/Hooks.h"
#include "core/Settings.h"
#include "core/TablesOfRecord.h"
#include "core/save/LoadedGame.h"
#include "core/save/NewGame.h"
#include "core/save/Playable.h"
#include "core/save/RecordGraph.h"
#include "core/save/SaveFile.h"
#include "engine/Host.h"
#include "engine/base/Log.h"

namespace ember {

namespace {

SaveFile File() { return SaveFile(host().dataDir, Setting("save_pass_phrase")); }

RecordContext Context() { return {TablesOfRecord(), now(), host().language, Lib::GetRandomInt, Lib::GetRanValue}; }

/// Whether the step went through; if not, the log says what failed and why.
bool Attempt(const std::string& failure, const Action& step) {
  try {
    step();
    return true;
  } catch (const std::exception& error) {
    LogError(failure + ": " + error.what());
    return false;
  }
}

}  // namespace

RecordStore::Origin RecordStore::OpenRecord() {
  SaveFile file = File();
  LogInfo(file.OlderPath());
  LogInfo(file.Path());
  const bool isOlder = !file.Exists();
  const bool isFirstLaunch = isOlder && !file.OlderExists();
  const bool readable =
      isFirstLaunch || Attempt("the save cannot be played", [&] { isOlder ? LoadData() : LoadJsonNewData(); });
  if (hasRecord_) return isOlder ? Origin::OlderFile : Origin::SaveFile;

  // First, so that broken tables end start-up here and do not cost a good save its place.
  SetInitData();
  // Reached on a first launch, and also when Read returned nothing without throwing, so there is
  // no file to set aside.
  if (readable) return Origin::NewGame;
  const bool moved = Attempt("the save cannot be set aside",
                             [&] { LogInfo("set aside as " + (isOlder ? file.SetOlderAside() : file.SetAside())); });
  // Only a save file that could not be moved blocks later writes; an older file left in place does
  // not.
  fileIsInTheWay_ = !moved && !isOlder;
  return Origin::Replacement;
}

void RecordStore::LoadJsonNewData() {
  if (std::optional<Player> stored = File().Read()) Prepare(std::move(*stored));
}

void RecordStore::LoadData() { Prepare(File().ReadOlder()); }

void RecordStore::Prepare(Player stored) {
  const RecordContext context = Context();
  RequirePlayable(stored, context.tables);
  stored.baseData.isTutorialEnd = true;
  SetNewData(stored, context);
  // Last, since the bonuses cannot be taken back from a record that is then refused.
  RecomputeRelics(stored, context.tables.relic, hooks().addRelicBonus);
  // All the work above is done on a private copy, so a throw in any step leaves data_1 and
  // hasRecord_ as they were.
  data_1 = std::move(stored);
  hasRecord_ = true;
}

bool RecordStore::SaveJsonData() {
  if (!hasRecord_) return false;
  const bool saved = Attempt("the game was not saved", [this] {
    // Thrown inside the step, so that this case is logged and shown as a toast like a failed
    // write.
    if (fileIsInTheWay_) throw Error("an unreadable save is in the way");
    File().Write(RecordToSave());
  });
  if (!saved) hooks().windows.toast(CommonText("savefail"));
  return saved;
}

void RecordStore::DeleteOlderFile() {
  Attempt("the older save was not deleted", [] { File().DeleteOlder(); });
}

bool RecordStore::TakeCloudRecord(std::string_view bytes) {
  try {
    // Decoded and checked in a local first, so refused bytes leave an earlier cloud record in
    // place.
    auto loaded = std::make_unique<const Player>(ByteArrayToObject(bytes));
    RequirePlayable(*loaded, Context().tables);
    cloudRecord_ = std::move(loaded);
    return true;
  } catch (const Error& error) {
    LogInfo(std::string("the cloud copy was refused: ") + error.what());
    return false;
  }
}

void RecordStore::SetInitData() {
  Player fresh;
  // The qualifier is needed, since the bare name would find this member, which takes no arguments.
  ember::SetInitData(fresh, Context());
  data_1 = std::move(fresh);
  hasRecord_ = true;
}

void RecordStore::SetDailyNew() { ember::SetDailyNew(data_1, Context()); }

void RecordStore::SetPresent() { ember::SetPresent(data_1, lang()); }

}  // namespace ember
