/*
 * Answers from the environment and the running program's path where assets and saves lie and which
 * language to use.
 */
#include "platform/desktop/launch/Device.h"

#include <cstdlib>
#include <filesystem>

#include "engine/base/Error.h"

namespace ember {
namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Only the part before the first separator counts: "ko_KR.UTF-8" gives "ko", and "ja:en" gives
// "ja". Other codes, such as "C", mean English.
std::string LanguageOf(const std::string& locale) {
  const std::string code = locale.substr(0, locale.find_first_of("_-.@:"));
  if (code == "ko") return "Korean";
  return code == "ja" ? "Japanese" : "English";
}

}  // namespace

std::string AppVersion() { return EMBER_VERSION; }

std::string AssetDirBesideProgram() { return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets"; }

std::string DefaultDataDir() {
  // The XDG rules say to ignore a relative path.
  if (const std::string data = Variable("XDG_DATA_HOME"); data.starts_with('/')) return data + "/emberhost";
  if (const std::string home = Variable("HOME"); !home.empty()) return home + "/.local/share/emberhost";
  throw Error("HOME is not set; name a place for the save with --data-dir");
}

std::string DeviceLanguage() {
  // The first variable that is not empty decides alone: LANGUAGE=fr gives English even when LANG
  // is ko_KR.
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const std::string locale = Variable(name); !locale.empty()) return LanguageOf(locale);
  }
  return "English";
}

}  // namespace ember
