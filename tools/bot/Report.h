#pragma once

#include <iosfwd>
#include <map>
#include <string>
#include <string_view>

#include "bot/Footprint.h"

namespace ember {

struct Moment;
struct Options;

/// Watches the run, and writes a line of JSON for each moment of the pace, for each hour and for the end.
class Report {
 public:
  explicit Report(std::ostream& out) : out_(out) {}

  void Look(const Engine& engine);
  void NoteError(const std::string& line);
  /// The last line. It lists as missed what came too early or too late, or is overdue.
  void Finish(const Options& options);

 private:
  void NoteMoments();
  void NoteWait();
  void NoteHour();
  bool IsMissed(const Moment& moment) const;

  std::ostream& out_;
  /// The hours at which moments were reached.
  std::map<std::string_view, double> reached_;
  Footprint footprint_;
  int looks_ = 0;
  int hoursNoted_ = 0;
  int errors_ = 0;
  int bestStage_ = 0;
  /// In hours.
  double bestStageAt_ = 0, longestWait_ = 0;
  int longestWaitStage_ = 0;
};

}  // namespace ember
