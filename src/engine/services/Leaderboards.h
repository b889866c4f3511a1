#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace ember {

/// The signed-in player's best scores.
class Leaderboards {
 public:
  /// By leaderboard identifier.
  using BestScores = std::map<std::string, std::int64_t>;
  using Presenter = std::function<void(const BestScores&)>;

  virtual ~Leaderboards() = default;

  /// `done` may be empty.
  virtual void ReportScore(const std::string& leaderboard, std::int64_t score,
                           std::function<void(bool success)> done) = 0;
  virtual void Show() = 0;
  /// The game's own leaderboard page, for a service that brings none.
  virtual void SetPresenter(Presenter presenter) = 0;
};

}  // namespace ember
