/*
 * Plays a game account with files in a local folder. The four requests are handed to Later, and
 * their work goes through Attempt, which logs the step, checks whether it may run and then runs
 * it. The callback is called either way, with false or nothing for a failure. Opening reads just
 * the metadata; the bytes come with Read.
 */
#include "platform/services/LocalAccount.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace ember {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kMetadataSuffix = ".meta.json";
constexpr const char* kPlayed = "played_seconds";
constexpr const char* kDescription = "description";

// In the order of Step, whose values are the indices.
constexpr const char* kStepNames[] = {"sign-in", "open", "read", "commit"};

}  // namespace

bool LocalAccount::Request(std::string_view what) const {
  if (debugLog_) LogInfo("Game services: " + std::string(what));
  return isActive_;
}

void LocalAccount::SignIn(Done done) {
  Later([=, this] { done(Attempt(Step::SignIn, [this] { signedIn_ = true; })); });
}

void LocalAccount::Open(const std::string& name, std::function<void(std::optional<SavedGame>)> opened) {
  Later([=, this] {
    std::optional<SavedGame> game;
    Attempt(Step::Open, [&] { game = Describe(name); });
    opened(game);
  });
}

void LocalAccount::Read(const SavedGame& game, std::function<void(std::optional<std::string>)> read) {
  Later([=, this] {
    std::optional<std::string> bytes;
    // A game without a file reads as empty bytes, since nothing at all would mean failure.
    Attempt(Step::Read, [&] { bytes = folder_.Read(game.name).value_or(""); });
    read(bytes);
  });
}

void LocalAccount::Commit(const SavedGame& game, std::string bytes, Done done) {
  Later([=, this] {
    done(Attempt(Step::Commit, [&] {
      // The bytes go first, so if their write throws, the metadata stays as it was.
      folder_.Write(game.name, bytes);
      folder_.Write(game.name + kMetadataSuffix,
                    Json{{kPlayed, game.playedSeconds}, {kDescription, game.description}}.dump());
    }));
  });
}

bool LocalAccount::Attempt(Step step, const Action& work) const {
  if (!Request(kStepNames[static_cast<int>(step)])) return false;
  // Request has passed, so Activate has found a configuration and it may be dereferenced.
  const bool isPossible = step == Step::SignIn || (signedIn_ && configuration_->savedGames);
  return isPossible && failingStep != step && Try(work);
}

GameAccount::SavedGame LocalAccount::Describe(const std::string& name) const {
  // Missing metadata counts as an empty object, which gives 0 seconds and no description.
  const std::string text = folder_.Read(name + kMetadataSuffix).value_or("{}");
  try {
    const Json metadata = Json::parse(text);
    return {name, metadata.value(kPlayed, 0.0), metadata.value(kDescription, "")};
  } catch (const Json::exception&) {
    return {name};  // damaged metadata must not lock the game away
  }
}

}  // namespace ember
