#pragma once

#include <functional>
#include <optional>
#include <string>

namespace ember {

/// The player's account with the game services, and the saved games kept in it. These need a sign-in.
class GameAccount {
 public:
  using Done = std::function<void(bool success)>;
  struct SavedGame {
    std::string name;
    double playedSeconds = 0;
    std::string description;
  };

  virtual ~GameAccount() = default;

  virtual void SignIn(Done done) = 0;
  virtual bool IsSignedIn() const = 0;

  /// Of conflicting copies, the one played longest is kept. A name never saved opens as an empty game. None on failure.
  virtual void Open(const std::string& name, std::function<void(std::optional<SavedGame>)> opened) = 0;
  /// None on failure.
  virtual void Read(const SavedGame& game, std::function<void(std::optional<std::string> bytes)> read) = 0;
  virtual void Commit(const SavedGame& game, std::string bytes, Done done) = 0;
};

}  // namespace ember
