#pragma once

#include <iosfwd>

#include "bot/Navigator.h"
#include "bot/Report.h"
#include "harness/Driver.h"

namespace ember {

/// A sensible player of a new game, who never takes the store's gem packs or packages.
class Bot {
 public:
  /// The data directory must hold no save, unless the bot is to play on from it.
  Bot(const Options& options, bool resumes, std::ostream& out);

  /// Plays, quits, and checks that the game would accept the save.
  void Play(double hours);

 private:
  void Look();
  void DoChoresUntil(double seconds);
  void QuitAndCheckSave();

  const Options options_;
  Driver driver_;
  Report report_;
  Hands hands_{driver_, [this] { Look(); }};
  Navigator way_{hands_};
};

}  // namespace ember
