#pragma once

#include <optional>
#include <string_view>

#include "engine/services/GameAccount.h"
#include "platform/services/CloudFolder.h"
#include "platform/services/StandIn.h"

namespace ember {

/// An account on this device. A saved game is the file cloud/NAME, with its metadata in cloud/NAME.meta.json.
/// Like the services that it stands in for, it signs in only once it is the active provider, keeps saved games only
/// when configured to, and logs every request until its debug log is turned off.
class LocalAccount : public GameAccount, public StandIn {
 public:
  enum class Step { SignIn, Open, Read, Commit };

  LocalAccount(Mailbox& mailbox, const Reachability& network, CloudFolder folder)
      : StandIn(mailbox, network), folder_(std::move(folder)) {}

  void Initialize(const Configuration& configuration) override { configuration_ = configuration; }
  void SetDebugLog(bool isOn) override { debugLog_ = isOn; }
  void Activate() override { isActive_ = configuration_.has_value(); }
  bool IsActive() const { return isActive_; }
  /// Writes a request to the debug log, and tells whether these services are the active provider, which may answer it.
  bool Request(std::string_view what) const;

  void SignIn(Done done) override;
  bool IsSignedIn() const override { return signedIn_; }
  void Open(const std::string& name, std::function<void(std::optional<SavedGame>)> opened) override;
  void Read(const SavedGame& game, std::function<void(std::optional<std::string>)> read) override;
  void Commit(const SavedGame& game, std::string bytes, Done done) override;

  /// Makes one step fail while the others work.
  std::optional<Step> failingStep;

 private:
  /// Runs the step's work if it may, and tells whether that went well.
  bool Attempt(Step step, const Action& work) const;
  SavedGame Describe(const std::string& name) const;

  CloudFolder folder_;
  std::optional<Configuration> configuration_;
  bool debugLog_ = true;
  bool isActive_ = false;
  bool signedIn_ = false;
};

}  // namespace ember
