/*
 * Keeps the best score of each leaderboard in a text file. ReportScore and Show do their work in a
 * later frame and ask the account first; Scores parses the file, and Keep rewrites it whole.
 */
#include "platform/services/LocalLeaderboards.h"

#include <algorithm>
#include <sstream>

namespace ember {

namespace {

/// A line for each leaderboard: the score, a space, the identifier.
constexpr const char* kFileName = "leaderboards.txt";

}  // namespace

void LocalLeaderboards::ReportScore(const std::string& leaderboard, std::int64_t score,
                                    std::function<void(bool)> done) {
  Later([=, this] {
    const bool kept = account_.Request("report a score") && Try([&] { Keep(leaderboard, score); });
    if (done) done(kept);
  });
}

void LocalLeaderboards::Show() {
  Later([this] {
    if (account_.Request("show the leaderboards") && presenter_) presenter_(Scores());
  });
}

Leaderboards::BestScores LocalLeaderboards::Scores() const {
  BestScores scores;
  std::istringstream lines(folder_.Read(kFileName).value_or(""));
  std::string leaderboard;
  // The identifier is the rest of the line, spaces included. Reading ends at the first line
  // without a number in front.
  for (std::int64_t score = 0; std::getline(lines >> score >> std::ws, leaderboard);) scores[leaderboard] = score;
  return scores;
}

void LocalLeaderboards::Keep(const std::string& leaderboard, std::int64_t score) const {
  BestScores scores = Scores();
  // A new leaderboard takes the score as it is, even a negative one; with 500 kept, a report of
  // 300 leaves 500.
  std::int64_t& best = scores.try_emplace(leaderboard, score).first->second;
  best = std::max(best, score);
  std::ostringstream lines;
  for (const auto& [name, value] : scores) lines << value << ' ' << name << '\n';
  folder_.Write(kFileName, lines.str());
}

}  // namespace ember
