/*
 * Turns the looks at a running game into lines of JSON. Until the main scene is reached a look
 * only tests moments; from then on it also follows the wait for a new best stage, samples the
 * footprint and writes the hourly line. Finish compares the recorded times with the pace. The text
 * of errors goes to the standard error stream, and only their number enters the JSON.
 */
#include "bot/Report.h"

#include <fmt/format.h>

#include <iomanip>
#include <iostream>

#include "bot/Hands.h"
#include "bot/Pace.h"
#include "core/Core.h"
#include "economy/StatManager.h"
#include "platform/desktop/launch/Options.h"

namespace ember {
namespace {

/// A census walks the whole scene.
constexpr int kLooksPerCensus = 8;

double Hours() { return PlayTime() / 3600; }

std::string Percent(const std::string& rate) { return Lib::DevideBiginteger(rate, "100"); }

}  // namespace

void Report::Look(const Engine& engine) {
  NoteMoments();
  if (!reached_.contains(kMainScene)) return;
  NoteWait();
  // The very first of these looks takes a sample, as 0 % 8 is 0. Sampling comes before NoteHour,
  // which needs at least one sample since the hour before.
  if (looks_++ % kLooksPerCensus == 0) footprint_.Sample(engine.Count());
  if (Hours() >= hoursNoted_ + 1) NoteHour();
}

void Report::NoteError(const std::string& line) {
  ++errors_;
  std::cerr << fmt::format("error at {:.3f} hours: {}\n", Hours(), line);
}

void Report::NoteMoments() {
  for (const Moment& moment : Pace()) {
    // A moment is recorded once, at the first look that finds it, even if its test fails again
    // later.
    if (!reached_.contains(moment.name) && moment.isReached()) {
      reached_[moment.name] = Hours();
      out_ << fmt::format(R"({{"moment": "{}", "hours": {:.3f}}})", moment.name, Hours()) << std::endl;
    }
    if (reached_.empty()) return;
  }
}

void Report::NoteWait() {
  const int best = player().stageData.bestStage;
  // A new best restarts the wait. The longest wait grows while it lasts, so one that is still open
  // at the end counts too.
  if (std::exchange(bestStage_, best) != best) bestStageAt_ = Hours();
  if (best >= kPacedStages || Hours() - bestStageAt_ <= longestWait_) return;
  longestWait_ = Hours() - bestStageAt_;
  longestWaitStage_ = best;
}

void Report::NoteHour() {
  const Player& record = player();
  const BaseData& base = record.baseData;
  out_ << fmt::format(R"({{"hour": {}, "best_stage": {}, "best_sword": {}, )", ++hoursNoted_, bestStage_,
                      data().BestSwordNum())
       << fmt::format(R"("squad": {}, "attack_bonus": {}, "health_bonus": {}, )",
                      record.dic_Production.at("SOLDIER").p_Val.c_str(), Percent(stats().GetPowerPercent()),
                      Percent(stats().GetHpPer()))
       << R"("balances": {"gold": )" << base.gold << R"(, "jem": )" << base.jem << R"(, "soul": )" << base.soul
       << R"(, "pstone": )" << base.p_Stone << R"(, "dstone": )" << base.d_Stone << R"(, "wing": )" << base.wing
       << R"(, "mile": )" << base.mile << "}, " << footprint_.Take() << '}' << std::endl;
}

// Stage 250 has 2 to 5 hours from the launch: reached at 1.5 it is missed, at 3 it is not. If it
// is never reached, it is missed only when the run went past 5 hours, so a short run is not blamed
// for it. A moment whose starting moment was not reached is not judged.
bool Report::IsMissed(const Moment& moment) const {
  if (!moment.since.empty() && !reached_.contains(moment.since)) return false;
  const double start = moment.since.empty() ? 0 : reached_.at(moment.since);
  if (!reached_.contains(moment.name)) return Hours() - start > moment.latest;
  const double hours = reached_.at(moment.name) - start;
  return hours < moment.earliest || hours > moment.latest;
}

void Report::Finish(const Options& options) {
  std::string missed = longestWait_ > kLongestWaitHours ? R"("longest wait")" : "";
  for (const Moment& moment : Pace()) {
    if (IsMissed(moment)) missed += fmt::format(R"({}"{}")", missed.empty() ? "" : ", ", moment.name);
  }
  out_ << fmt::format(R"({{"longest_wait_hours": {:.3f}, "waited_at_stage": {}, "errors": {}, "missed": [{}], )",
                      longestWait_, longestWaitStage_, errors_, missed)
       << R"("seed": )" << options.seed << R"(, "data_dir": )" << std::quoted(options.dataDir) << '}' << std::endl;
}

}  // namespace ember
