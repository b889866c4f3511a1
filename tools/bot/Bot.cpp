/*
 * Plays the game from the launch to the quit and judges the save that is left. The constructor
 * refuses a directory that already holds a save, unless the bot resumes; Play then runs the
 * opening, goes round the chores, quits and reads the save back. Each rest of the hands calls
 * Look, so the report is fed all through the run without the chores having to know of it.
 */
#include "bot/Bot.h"

#include "bot/Opening.h"
#include "bot/chores/Captain.h"
#include "bot/chores/Collector.h"
#include "bot/chores/Errands.h"
#include "bot/chores/Miner.h"
#include "bot/chores/Raider.h"
#include "bot/chores/Recruiter.h"
#include "bot/chores/Shopper.h"
#include "bot/chores/Smith.h"
#include "core/Core.h"
#include "core/Settings.h"
#include "core/TablesOfRecord.h"
#include "core/save/Playable.h"
#include "core/save/SaveFile.h"
#include "engine/base/Log.h"
#include "platform/services/LocalServices.h"

namespace ember {
namespace {

/// The date plays a part in the game, and so is the same in every run: 1 June 2025, 08:00 UTC.
constexpr double kLaunchTime = 1'748'764'800;

void SetDate(Driver& driver) { driver.outside().time.SetSteppedTime(kLaunchTime); }

SaveFile FileIn(const std::string& dataDir) { return SaveFile(dataDir, Setting("save_pass_phrase")); }

}  // namespace

Bot::Bot(const Options& options, bool resumes, std::ostream& out)
    : options_(options), driver_(options, SetDate), report_(out) {
  const SaveFile file = FileIn(options.dataDir);
  if (!resumes && (file.Exists() || file.OlderExists())) throw Error(options.dataDir + " already holds a save");
}

void Bot::Play(double hours) {
  try {
    hands_.Rest();
    PlayOpening(way_);
    // PlayTime counts from the launch, so the hours include the opening: with 2 hours, no new
    // round starts after 7200 seconds.
    DoChoresUntil(hours * 3600);
    QuitAndCheckSave();
  } catch (const Error& error) {
    LogError(error.what());
  }
  // What came in since the last look has to be taken before Finish, which writes the number of
  // errors.
  for (const std::string& line : driver_.TakeErrors()) report_.NoteError(line);
  report_.Finish(options_);
}

void Bot::Look() {
  for (const std::string& line : driver_.TakeErrors()) report_.NoteError(line);
  report_.Look(driver_.engine());
}

void Bot::DoChoresUntil(double seconds) {
  Collector collector(way_);
  Raider raider(way_);
  Shopper shopper(way_, raider);
  Recruiter recruiter(way_);
  Errands errands(way_);
  Miner miner(way_);
  Captain captain(way_);
  Smith smith(way_);
  const std::initializer_list<Chore*> chores{&collector, &raider, &shopper, &recruiter,
                                             &errands,   &miner,  &captain, &smith};
  // The rest after each round lets game time pass even when no chore is due; without it the loop
  // would never end.
  for (; PlayTime() < seconds; hands_.Rest()) {
    for (Chore* chore : chores) chore->TendIfDue();
  }
}

void Bot::QuitAndCheckSave() {
  const RecordTables rules = TablesOfRecord();
  // The game quits first, so that the file is read as the game leaves it.
  driver_.Quit();
  const std::optional<Player> saved = FileIn(options_.dataDir).Read();
  if (!saved) throw Error("the save holds no record");
  RequirePlayable(*saved, rules);
}

}  // namespace ember
