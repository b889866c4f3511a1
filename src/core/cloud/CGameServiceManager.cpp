/*
 * Carries the record between the game and a saved game of the player's account. Saving and loading
 * both pass through Open, which signs in first if needed, opens the saved game and hands it to
 * Commit or Read. Finish reports the outcome and lifts the loading overlay; a failed sign-in does
 * this with its own pop-up instead.
 */
#include "core/cloud/CGameServiceManager.h"

#include <ctime>

#include "core/Core.h"
#include "core/Hooks.h"
#include "core/save/RecordGraph.h"
#include "engine/Host.h"
#include "engine/services/Services.h"

namespace ember::CGameServiceManager {

namespace {

using SavedGame = GameAccount::SavedGame;

struct LastSignIn {
  bool succeeded = false;
};

void Finish(bool success) {
  data().ShowSucFail(success);
  data().LoadingOnOff(false);
}

void Open(const std::string& name, void (*use)(SavedGame)) {
  // Captures the name by value, because a sign-in may run this after the caller has returned.
  const auto open = [name, use] {
    services().account.Open(name, [use](std::optional<SavedGame> game) { game ? use(*game) : Finish(false); });
  };
  CheckLogin() ? open() : SignIn(open);
}

void Commit(SavedGame game) {
  if (game.name != kRecordName) return Finish(false);
  const DateTime deviceTime = DateTime::FromUnixSeconds(static_cast<double>(std::time(nullptr))).ToLocalTime();
  game.playedSeconds = deviceTime.TimeOfDay().TotalSeconds();
  game.description = "Saved game at " + deviceTime.ToString();
  services().account.Commit(game, ObjectToByteArray(data().RecordToSave()), [](bool success) {
    // Stamped only on success, so a failed save keeps the earlier time. The bytes were built
    // before this, so they do not hold the new stamp.
    if (success) player().dic_Time.Set("save", now());
    Finish(success);
  });
}

void Read(SavedGame game) {
  services().account.Read(game, [isRecord = game.name == kRecordName](std::optional<std::string> bytes) {
    // LoadDataClick tells the outcome and handles the overlay itself, so Finish must not run as
    // well.
    if (bytes && isRecord) return data().LoadDataClick(*bytes);
    Finish(bytes.has_value());
  });
}

}  // namespace

void Init() {
  GameAccount& account = services().account;
  account.Initialize({.savedGames = true});
  account.SetDebugLog(false);
  account.Activate();
}

void SignIn(Action action) {
  services().account.SignIn([action](bool success) {
    PerEngine<LastSignIn>().succeeded = success;
    if (success) return RunIfSet(action);
    data().LoadingOnOff(false);
    // Start refuses while this flag is set, so clearing it lets the start buttons act again.
    data().isStarted = false;
    // An action of its own, or the pop-up would keep that of the last question.
    hooks().windows.openYes(CommonText("loginfail"), [] {});
  });
}

bool CheckLogin() { return services().account.IsSignedIn(); }

bool isLoginSuc() { return PerEngine<LastSignIn>().succeeded; }

void SaveToCloud(const std::string& name) { Open(name, Commit); }

void LoadFromCloud(const std::string& name) { Open(name, Read); }

}  // namespace ember::CGameServiceManager
