#pragma once

#include "engine/services/Leaderboards.h"
#include "platform/services/CloudFolder.h"
#include "platform/services/LocalAccount.h"
#include "platform/services/StandIn.h"

namespace ember {

/// Leaderboards of one player, whose best scores are kept in cloud/leaderboards.txt. They are the account's, and answer
/// only while it is the active provider.
class LocalLeaderboards : public Leaderboards, public StandIn {
 public:
  LocalLeaderboards(Mailbox& mailbox, const Reachability& network, CloudFolder folder, const LocalAccount& account)
      : StandIn(mailbox, network), folder_(std::move(folder)), account_(account) {}

  void ReportScore(const std::string& leaderboard, std::int64_t score, std::function<void(bool)> done) override;
  void Show() override;
  void SetPresenter(Presenter presenter) override { presenter_ = std::move(presenter); }

  BestScores Scores() const;

 private:
  void Keep(const std::string& leaderboard, std::int64_t score) const;

  CloudFolder folder_;
  const LocalAccount& account_;
  Presenter presenter_;
};

}  // namespace ember
