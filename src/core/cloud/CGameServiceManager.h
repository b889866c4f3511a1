#pragma once

#include <string>

#include "engine/base/Action.h"

/// Signing in to the game services, and moving the record to and from a saved game there.
namespace ember::CGameServiceManager {

/// The saved game that holds the record.
inline constexpr const char* kRecordName = "data_1";

/// Sets the services up at start-up, with saved games and without their debug log, as the social provider.
void Init();
/// Runs `action` on success; a failure is told in a pop-up.
void SignIn(Action action = {});
bool CheckLogin();
/// Whether the last SignIn succeeded.
bool isLoginSuc();

/// Both sign in first when they must, and tell the player how it went. Only the game's own saved game carries a
/// record: under another name a save writes nothing and fails, and a read takes nothing.
void SaveToCloud(const std::string& name);
void LoadFromCloud(const std::string& name);
/// Saves, whatever the name says.
inline void LoadToCloud(const std::string& name) { SaveToCloud(name); }

}  // namespace ember::CGameServiceManager
