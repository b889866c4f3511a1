/*
 * Lays the keys of an optional JSON file over the shipped settings and has Table parse the merged
 * text.
 */
#include "platform/desktop/launch/Settings.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/Error.h"

namespace ember {
namespace {

using Json = nlohmann::json;

Json ReadSettings(const std::string& path) {
  std::ifstream file(path);
  if (!file || std::filesystem::is_directory(path)) throw Error("cannot read the settings file " + path);
  // Without exceptions, bad syntax yields a discarded value, which is no object and so fails the
  // next check.
  Json settings = Json::parse(file, nullptr, false);
  if (!settings.is_object()) throw Error("the settings file " + path + " is not a JSON object");
  return settings;
}

}  // namespace

Table LoadSettings(const Options& options) {
  Json settings = ReadSettings(options.assetDir + "/settings.json");
  const Json overrides = options.settingsFile.empty() ? Json::object() : ReadSettings(options.settingsFile);
  for (const auto& [key, value] : overrides.items()) {
    // A shipped text must stay a text. A key the shipped file lacks is null here and takes a value
    // of any type.
    if (settings[key].is_string() && !value.is_string()) {
      throw Error("in the settings file " + options.settingsFile + ", \"" + key + "\" must be a text");
    }
    settings[key] = value;
  }
  return Table::Parse(settings.dump(), "settings");
}

}  // namespace ember
