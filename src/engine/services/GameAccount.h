#pragma once

#include <functional>
#include <optional>
#include <string>

namespace ember {

/// The player's account with the game services, and the saved games kept in it. These need a sign-in.
class GameAccount {
 public:
  using Done = std::function<void(bool success)>;
  struct Configuration {
    bool savedGames = false;
  };
  struct SavedGame {
    std::string name;
    double playedSeconds = 0;
    std::string description;
  };

  virtual ~GameAccount() = default;

  /// Comes before any other request. Saved games work only when the configuration enables them.
  virtual void Initialize(const Configuration& configuration) = 0;
  /// While on, each request is written to the log.
  virtual void SetDebugLog(bool isOn) = 0;
  /// Makes these services the platform's social provider, which signs the player in and keeps the leaderboards.
  virtual void Activate() = 0;

  virtual void SignIn(Done done) = 0;
  virtual bool IsSignedIn() const = 0;

  /// Of conflicting copies, the one played longest is kept. A name never saved opens as an empty game. None on failure.
  virtual void Open(const std::string& name, std::function<void(std::optional<SavedGame>)> opened) = 0;
  /// None on failure.
  virtual void Read(const SavedGame& game, std::function<void(std::optional<std::string> bytes)> read) = 0;
  virtual void Commit(const SavedGame& game, std::string bytes, Done done) = 0;
};

}  // namespace ember
