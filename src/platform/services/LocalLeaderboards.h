#pragma once

#include "engine/services/Leaderboards.h"
#include "platform/services/CloudFolder.h"
#include "platform/services/StandIn.h"

namespace ember {

/// Leaderboards of one player, whose best scores are kept in cloud/leaderboards.txt.
class LocalLeaderboards : public Leaderboards, public StandIn {
 public:
  LocalLeaderboards(Mailbox& mailbox, const Reachability& network, CloudFolder folder)
      : StandIn(mailbox, network), folder_(std::move(folder)) {}

  void ReportScore(const std::string& leaderboard, std::int64_t score, std::function<void(bool)> done) override;
  void Show() override;
  void SetPresenter(Presenter presenter) override { presenter_ = std::move(presenter); }

  BestScores Scores() const;

 private:
  void Keep(const std::string& leaderboard, std::int64_t score) const;

  CloudFolder folder_;
  Presenter presenter_;
};

}  // namespace ember
