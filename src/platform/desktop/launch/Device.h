#pragma once

#include <string>

// What a phone would tell its app, as the desktop knows it.
namespace ember {

std::string AppVersion();
std::string AssetDirBesideProgram();
/// The XDG one; an Error when the environment names no home.
std::string DefaultDataDir();
/// "English", "Korean" or "Japanese", by LANG and its kin.
std::string DeviceLanguage();

}  // namespace ember
